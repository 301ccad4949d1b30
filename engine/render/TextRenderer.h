#pragma once

#include "FontStack.h"
#include "LruCache.h"
#include "TextLayout.h"
#include "Texture.h"

#include <SDL.h>
#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Laid-out text in output pixels, with its run textures once drawn.
struct TextBlock
{
    struct Glyphs
    {
        std::unique_ptr<Texture> Image;
        // Top-left of the run's image from the block's top-left.
        glm::vec2 Offset{};
        // Colour emoji are drawn untinted.
        bool IsColored = false;
    };

    std::vector<TextLine> Lines;
    float LineHeight = 0.0f;
    float Ascent = 0.0f;
    glm::vec2 Size{};
    // Per line, one entry for each run of Lines.
    std::vector<std::vector<Glyphs>> Rendered;
    bool IsRendered = false;
};

// Lays out text with the font stack and turns runs into textures, keeping the latest blocks so a frame
// that draws the same labels neither shapes nor renders them again.
class TextRenderer
{
public:
    struct CacheStats
    {
        size_t Hits = 0;
        size_t Misses = 0;
        size_t Renders = 0;
    };

    static constexpr size_t DEFAULT_CAPACITY = 512;

    TextRenderer(SDL_Renderer* inRenderer, std::vector<FontFaceSpec> inFaces = FontStack::DefaultFaces(),
                 size_t inCapacity = DEFAULT_CAPACITY);

    // The lines and size of a text; inMaxWidth <= 0 keeps each paragraph on one line. All in pixels.
    std::shared_ptr<TextBlock> Layout(std::string_view inText, int inPixelSize, bool inBold,
                                      float inLineSpacing, float inMaxWidth);
    // The same block with its run textures made.
    std::shared_ptr<TextBlock> Render(std::string_view inText, int inPixelSize, bool inBold,
                                      float inLineSpacing, float inMaxWidth);

    // One line's width with its spaces, in pixels; not cached (an input field measures as it edits).
    float Advance(std::string_view inText, int inPixelSize, bool inBold);

    FontStack& Fonts() { return _fonts; }
    const CacheStats& Stats() const { return _stats; }

private:
    TextLayout LayoutFor(int inPixelSize, bool inBold);
    void RenderRuns(std::string_view inText, int inPixelSize, bool inBold, TextBlock& ioBlock);

    SDL_Renderer* _renderer;
    FontStack _fonts;
    LruCache<std::string, std::shared_ptr<TextBlock>> _cache;
    CacheStats _stats;
};

#pragma once

#include "Color.h"
#include "ImageDraw.h"
#include "Mesh.h"
#include "Paint.h"
#include "Rect.h"
#include "ShapeCache.h"
#include "Surface.h"
#include "TextStyle.h"
#include "Texture.h"

#include <SDL.h>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TextRenderer;

// Draws the game in logical units of a portrait reference resolution, scaled to the output. The logical
// screen keeps the reference width and takes the output's own shape, from the reference's up to the tallest
// aspect; only an output wider than the reference or taller than that is letterboxed. A window and a headless
// surface differ only in how the SDL renderer is created; every drawing call below goes through the same
// SDL_Renderer calls, so both give the same picture.
class Renderer
{
public:
    static constexpr glm::vec2 DEFAULT_REFERENCE_SIZE{1080.0f, 1920.0f};
    // Height over width of the tallest screen laid out at its own shape (21:9).
    static constexpr float DEFAULT_TALLEST_ASPECT = 21.0f / 9.0f;
    // Without insets reported by the platform, a screen taller than the reference keeps these shares of its
    // height free at the top (a status bar, a notch) and the bottom (a gesture bar), taken from the extra
    // height only, so a screen of the reference's shape keeps all of it.
    static constexpr float ASSUMED_TOP_INSET_SHARE = 0.04f;
    static constexpr float ASSUMED_BOTTOM_INSET_SHARE = 0.025f;

    // A resizable desktop window (or the full screen on a phone). nullptr, logged, when SDL fails.
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& inTitle, int inWidth, int inHeight);
    // Draws into a surface with SDL's software renderer.
    static std::unique_ptr<Renderer> CreateHeadless(int inWidth, int inHeight);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return _window == nullptr; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Handle() const { return _renderer; }

    // The screen the layout is made for at its shortest: its width is the logical width of every screen.
    void SetReferenceSize(glm::vec2 inSize);
    // The tallest shape (height over width) laid out at its own shape; below the reference's shape, none is.
    void SetTallestAspect(float inHeightOverWidth);
    // The insets, in output pixels, that the platform reports the system covering at the top and bottom of
    // the output; none reported (nullopt) assumes the shares above on a tall screen.
    void SetReportedInsets(std::optional<glm::vec2> inTopAndBottom);
    // A window may draw at a fraction of its pixels, stretched when shown (the desktop's stand-in for a lower
    // full-screen resolution). Headless output always draws at full size.
    static constexpr float MIN_RENDER_SCALE = 0.25f;
    void SetRenderScale(float inScale);
    float RenderScale() const { return _renderScale; }
    glm::vec2 ReferenceSize() const { return _referenceSize; }
    // The screen in logical units this frame: the reference width and the output's shape within the range.
    glm::vec2 LogicalSize() const { return _logicalSize; }
    // The logical insets at the top and bottom of the logical screen that controls keep clear of.
    glm::vec2 SafeInsets() const { return _safeInsets; }
    glm::ivec2 OutputSize() const { return _outputSize; }
    // Output pixels per logical unit.
    float Scale() const { return _scale; }
    // The area drawn in output pixels (all of it unless letterboxed).
    Rect Viewport() const { return _viewport; }
    glm::vec2 OutputToLogical(glm::vec2 inPixel) const;
    glm::vec2 LogicalToOutput(glm::vec2 inPoint) const;
    // Mouse and touch positions come in window coordinates, which differ from pixels on high-DPI screens.
    glm::vec2 WindowToLogical(glm::vec2 inWindowPoint) const;
    glm::vec2 LogicalToWindow(glm::vec2 inPoint) const;

    // Reads the output size (the window may have been resized), clears the bars and the viewport.
    void BeginFrame(const Color& inBackground, const Color& inLetterbox = {0.0f, 0.0f, 0.0f, 1.0f});
    void EndFrame();
    // A copy of the current frame (ARGB8888), read the same way from a window and from a surface.
    SurfacePtr CaptureFrame() const;
    bool SavePng(const std::string& inPath) const;

    // Transforms in logical units, each pushed one applied inside the ones before it.
    void PushTransform(const glm::mat3& inTransform);
    void PopTransform();
    const glm::mat3& CurrentTransform() const { return _transforms.back(); }

    // Clips to a rectangle under the current transform (its bounding box when rotated), inside the
    // clips already pushed.
    void PushClip(const Rect& inRect);
    void PopClip();

    void FillRect(const Rect& inRect, const Paint& inPaint);
    void FillRoundedRect(const Rect& inRect, float inRadius, const Paint& inPaint);
    void DrawImage(const ImageDraw& inImage);
    // A sprite; a negative horizontal scale in the transform mirrors it (the back of a turning card).
    void DrawTexture(const Texture& inTexture, const Rect& inBounds, const Color& inTint = {},
                     const Rect& inUv = {0.0f, 0.0f, 1.0f, 1.0f});
    void DrawLine(glm::vec2 inFrom, glm::vec2 inTo, float inWidth, const Color& inColor);

    // Text laid out in a box; it may overflow the box's height, never its width when wrapping.
    void DrawText(std::string_view inText, const Rect& inBox, const TextStyle& inStyle, const Color& inColor);
    // Logical size of a text; inMaxWidth <= 0 or a style without wrapping keeps it on one line per
    // explicit line break.
    glm::vec2 MeasureText(std::string_view inText, const TextStyle& inStyle, float inMaxWidth = 0.0f);
    // The logical width of one line of text with its trailing spaces: where a caret after it goes.
    float TextAdvance(std::string_view inText, const TextStyle& inStyle);
    TextRenderer& Text();
    const ShapeCache& Shapes() const { return _shapes; }

    // Loads an image file once; nullptr (logged once) when it cannot be read.
    std::shared_ptr<Texture> LoadTexture(const std::string& inPath);

private:
    Renderer(SDL_Window* inWindow, SDL_Surface* inSurface, SDL_Renderer* inRenderer);

    void UpdateOutput();
    void UpdateSafeInsets();
    void UpdateScaledTarget();
    void ApplyClip();
    glm::mat3 ToOutput() const;
    bool IsAxisAligned() const;
    int SegmentsForRadius(float inRadius) const;
    // The part of an image (fractions of its bounds) that a straight fill shows; false when nothing.
    static bool FillPart(const ImageFill& inFill, Rect& outPart);
    static Rect SubRect(const Rect& inRect, const Rect& inPart);
    void DrawShape(const ImageDraw& inImage);
    void DrawPolygon(const std::vector<glm::vec2>& inPolygon, const ImageDraw& inImage, bool inFeather);
    void DrawCachedShape(const ImageDraw& inImage, const Rect& inPart);
    // The fast paths of an upright transform.
    void FillAligned(const Rect& inRect, const Color& inColor);
    void CopyAligned(const Texture& inTexture, const Rect& inBounds, const Color& inTint, const Rect& inUv);
    int TextPixelSize(const TextStyle& inStyle) const;

    SDL_Window* _window;
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    glm::vec2 _referenceSize = DEFAULT_REFERENCE_SIZE;
    float _tallestAspect = DEFAULT_TALLEST_ASPECT;
    glm::vec2 _logicalSize = DEFAULT_REFERENCE_SIZE;
    std::optional<glm::vec2> _reportedInsets;
    glm::vec2 _safeInsets{0.0f, 0.0f};
    glm::ivec2 _outputSize{0, 0};
    float _renderScale = 1.0f;
    SDL_Texture* _scaledTarget = nullptr;
    glm::ivec2 _scaledSize{0, 0};
    float _scale = 1.0f;
    Rect _viewport;
    std::vector<glm::mat3> _transforms;
    std::vector<SDL_Rect> _clips;
    ShapeCache _shapes;
    Mesh _mesh;
    std::vector<glm::vec2> _points;
    std::vector<SDL_Color> _colors;
    std::vector<glm::vec2> _uvs;
    std::unique_ptr<TextRenderer> _text;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
};

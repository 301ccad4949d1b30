#pragma once

#include "LruCache.h"
#include "Surface.h"
#include "TextSegmenter.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// One font of the stack and where to look for it.
struct FontFaceSpec
{
    std::string Name;
    // Candidates in order; the first that opens is used.
    std::vector<std::string> Paths;
    // Without a bold file the regular one is emboldened.
    std::vector<std::string> BoldPaths;
    // The face inside a collection (.ttc).
    long CollectionIndex = 0;
    // ISO 15924 script tag for HarfBuzz; Tamil is mis-shaped without "Taml".
    std::string Script;
    // A bitmap font with a single strike (the colour emoji): opened at this size and scaled when drawn.
    int BitmapSize = 0;
    // Preferred for pictographs.
    bool IsEmoji = false;
};

struct FontMetrics
{
    float Ascent = 0.0f;
    float Descent = 0.0f;
};

// The fonts text is drawn with, chosen per cluster: Latin and Malay, Tamil, Chinese, colour emoji.
// Sizes are in output pixels.
class FontStack
{
public:
    explicit FontStack(std::vector<FontFaceSpec> inFaces);
    ~FontStack();
    FontStack(const FontStack&) = delete;
    FontStack& operator=(const FontStack&) = delete;

    // Noto Sans, Noto Sans Tamil, WenQuanYi Micro Hei and Noto Color Emoji in the Debian and Android
    // font folders.
    static std::vector<FontFaceSpec> DefaultFaces();

    int FaceCount() const { return static_cast<int>(_faces.size()); }
    const FontFaceSpec& Description(int inFace) const { return _faces[inFace].Description; }
    bool IsAvailable(int inFace) const { return !_faces[inFace].Path.empty(); }
    bool Provides(int inFace, char32_t inCodePoint);

    // The font of a cluster: the first of the stack that has its base character (the emoji font first
    // for pictographs); spaces, digits and punctuation stay with the font before them when it has them.
    int ChooseFace(const TextCluster& inCluster, int inPreviousFace);

    float MeasureRun(int inFace, int inPixelSize, bool inBold, std::string_view inRun);
    // White glyphs to be tinted when drawn (the emoji keep their colours), at the pixel size.
    SurfacePtr RenderRun(int inFace, int inPixelSize, bool inBold, std::string_view inRun);
    FontMetrics Metrics(int inFace, int inPixelSize, bool inBold);

private:
    struct FontCloser
    {
        void operator()(TTF_Font* inFont) const { TTF_CloseFont(inFont); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    struct Face
    {
        FontFaceSpec Description;
        std::string Path;
        std::string BoldPath;
        FontPtr Probe;
    };

    TTF_Font* Open(const std::string& inPath, const FontFaceSpec& inSpec, int inPixelSize);
    // The font file's bytes, read once: a font opened from its file reads it glyph by glyph through seeks and
    // reads, which made every new text cost system calls.
    const std::string* FileData(const std::string& inPath);
    TTF_Font* Font(int inFace, int inPixelSize, bool inBold);
    // How much the bitmap strike is scaled to reach the pixel size (1 for outline fonts).
    float BitmapScale(int inFace, int inPixelSize) const;

    // Declared first, so the bytes outlive every font opened on them.
    std::map<std::string, std::string> _fileData;
    std::vector<Face> _faces;
    LruCache<std::uint64_t, FontPtr> _fonts{32};
    std::set<char32_t> _reportedMissing;
};

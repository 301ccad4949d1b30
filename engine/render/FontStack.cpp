/*
 * Finds a font face for each text cluster, then measures and draws runs of text in that face. The
 * constructor opens one probe font per face, which ChooseFace asks for glyphs; Font opens the
 * sizes and weights really drawn and caches them, and MeasureRun, RenderRun and Metrics all go
 * through it. Faces are known by their index in _faces, which callers pass back unchecked. Colour
 * bitmap faces exist in a single size, so their results are scaled to the size asked for.
 */
#include "FontStack.h"

#include "SurfaceScaler.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Which characters a scalable font has does not depend on its size, so any small size serves for
// probing.
constexpr int PROBE_SIZE = 16;
// Bounds both the log and the set of characters remembered as missing.
constexpr size_t MAX_REPORTED_MISSING = 64;

std::string Joined(const std::vector<std::string>& inPaths)
{
    std::string joined;
    for (const std::string& path : inPaths)
    {
        joined += (joined.empty() ? "" : ", ") + path;
    }
    return joined;
}
} // namespace

FontStack::FontStack(std::vector<FontFaceSpec> inFaces)
{
    // A failed start is only logged: fonts then fail to open, and runs measure as 0 and render as
    // null.
    if (TTF_Init() != 0)
    {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    for (FontFaceSpec& description : inFaces)
    {
        Face face{std::move(description), {}, {}, nullptr};
        for (const std::string& path : face.Description.Paths)
        {
            // A bitmap face is probed at its own strike size, since it cannot be opened at an
            // arbitrary one.
            face.Probe.reset(
                Open(path, face.Description, face.Description.BitmapSize > 0 ? face.Description.BitmapSize : PROBE_SIZE));
            if (face.Probe)
            {
                face.Path = path;
                break;
            }
        }
        if (face.Path.empty())
        {
            Log::Error("Font \"" + face.Description.Name + "\" not found (tried " + Joined(face.Description.Paths) +
                       "); its characters will be missing");
        }
        for (const std::string& path : face.Description.BoldPaths)
        {
            // Opened just to prove that the file loads; the font is closed again at once and only
            // its path is kept.
            if (FontPtr bold{Open(path, face.Description, PROBE_SIZE)})
            {
                face.BoldPath = path;
                break;
            }
        }
        // A face without a usable file is added too, so that indices keep matching the order of
        // inFaces.
        _faces.push_back(std::move(face));
    }
}

FontStack::~FontStack()
{
    // Fonts have to be closed before TTF_Quit, and while _fileData still holds the bytes they read
    // from.
    _fonts.Clear();
    _faces.clear();
    TTF_Quit();
}

std::vector<FontFaceSpec> FontStack::DefaultFaces()
{
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string android = "/system/fonts/";
    // Order is priority: ChooseFace takes the first face that has the character, so Latin letters
    // come from Noto Sans even where a later face has them too.
    return {
        {"Noto Sans",
         {noto + "NotoSans-Regular.ttf", android + "NotoSans-Regular.ttf", android + "Roboto-Regular.ttf"},
         {noto + "NotoSans-Bold.ttf", android + "NotoSans-Bold.ttf"},
         0,
         "Latn",
         0,
         false},
        {"Noto Sans Tamil",
         {noto + "NotoSansTamil-Regular.ttf", android + "NotoSansTamil-Regular.otf",
          android + "NotoSansTamil-VF.ttf"},
         {noto + "NotoSansTamil-Bold.ttf", android + "NotoSansTamil-Bold.otf"},
         0,
         "Taml",
         0,
         false},
        {"WenQuanYi Micro Hei",
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", android + "NotoSansCJK-Regular.ttc"},
         {},
         0,
         "Hani",
         0,
         false},
        {"Noto Color Emoji",
         {noto + "NotoColorEmoji.ttf", android + "NotoColorEmoji.ttf"},
         {},
         0,
         "",
         109,
         true},
    };
}

// Reads a file once and shares its bytes among all fonts opened from it. A file that cannot be
// opened is not remembered, so the next call tries again.
const std::string* FontStack::FileData(const std::string& inPath)
{
    auto found = _fileData.find(inPath);
    if (found == _fileData.end())
    {
        std::ifstream file(inPath, std::ios::binary);
        if (!file)
        {
            return nullptr;
        }
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!file.good() && !file.eof())
        {
            return nullptr;
        }
        found = _fileData.emplace(inPath, std::move(bytes)).first;
    }
    return &found->second;
}

TTF_Font* FontStack::Open(const std::string& inPath, const FontFaceSpec& inSpec, int inPixelSize)
{
    const std::string* bytes = FileData(inPath);
    if (bytes == nullptr || bytes->empty())
    {
        return nullptr;
    }
    // The stream does not copy the bytes, so the entry in _fileData must stay in place as long as
    // the font is open. The 1 passed to TTF_OpenFontIndexRW makes SDL_ttf close the stream, also
    // when opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = stream == nullptr
                         ? nullptr
                         : TTF_OpenFontIndexRW(stream, 1, inPixelSize, inSpec.CollectionIndex);
    if (font == nullptr)
    {
        return nullptr;
    }
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    // A refused script costs only a warning; the font is still used, without that shaping hint.
    if (!inSpec.Script.empty() && TTF_SetFontScriptName(font, inSpec.Script.c_str()) != 0)
    {
        Log::Warning("Font \"" + inSpec.Name + "\": script " + inSpec.Script + " refused: " + TTF_GetError());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

bool FontStack::Provides(int inFace, char32_t inCodePoint)
{
    const Face& face = _faces[inFace];
    return face.Probe && TTF_GlyphIsProvided32(face.Probe.get(), inCodePoint) != 0;
}

// Returns the face to draw a cluster with; a negative inPreviousFace means there is none yet. The
// result is never negative, even when no face has the character.
int FontStack::ChooseFace(const TextCluster& inCluster, int inPreviousFace)
{
    const char32_t base = inCluster.Base;
    if (inCluster.Kind == eClusterKind::Newline)
    {
        return std::max(inPreviousFace, 0);
    }
    // Spaces and common characters stay in the face before them if it has them, which keeps a run
    // whole: a comma after Tamil text need not switch to Noto Sans. Emoji faces are not inherited,
    // so a space after a pictograph goes back to a text face.
    const bool inheritable = inCluster.IsCommon || inCluster.Kind == eClusterKind::Space;
    if (inheritable && inPreviousFace >= 0 && !_faces[inPreviousFace].Description.IsEmoji &&
        Provides(inPreviousFace, base))
    {
        return inPreviousFace;
    }
    const bool wantsEmoji = inCluster.Kind == eClusterKind::Emoji;
    for (int pass = 0; pass < 2; ++pass)
    {
        // Emoji fonts come first for pictographs and last for everything else.
        const bool emojiPass = (pass == 0) == wantsEmoji;
        for (int face = 0; face < FaceCount(); ++face)
        {
            if (_faces[face].Description.IsEmoji == emojiPass && Provides(face, base))
            {
                return face;
            }
        }
    }
    // The size test comes first so that the set stops growing at the limit; insert reports false
    // for a character already logged.
    if (_reportedMissing.size() < MAX_REPORTED_MISSING && _reportedMissing.insert(base).second)
    {
        char code[16];
        std::snprintf(code, sizeof(code), "U+%04X", static_cast<unsigned>(base));
        Log::Warning(std::string("No font has the character ") + code);
    }
    return inPreviousFace >= 0 ? inPreviousFace : 0;
}

// Factor from the strike's pixels to the size asked for: a strike of 109 drawn at 32 gives 32 /
// 109, about 0.294. Scalable faces are opened at the right size and give 1.
float FontStack::BitmapScale(int inFace, int inPixelSize) const
{
    const int strike = _faces[inFace].Description.BitmapSize;
    return strike > 0 ? static_cast<float>(inPixelSize) / strike : 1.0f;
}

TTF_Font* FontStack::Font(int inFace, int inPixelSize, bool inBold)
{
    const Face& face = _faces[inFace];
    if (face.Path.empty())
    {
        return nullptr;
    }
    const bool bitmap = face.Description.BitmapSize > 0;
    // The size is settled before the key is built, so a bitmap face has one cache entry for all
    // sizes, and asking for bold adds no second one.
    const int size = bitmap ? face.Description.BitmapSize : inPixelSize;
    const bool bold = inBold && !bitmap;
    // Face from bit 32 up, size from bit 1, bold in bit 0: face 1 at size 24 in bold is (1 << 32)
    // | 49.
    const std::uint64_t key = (static_cast<std::uint64_t>(inFace) << 32) |
                              (static_cast<std::uint64_t>(size) << 1) | (bold ? 1u : 0u);
    if (FontPtr* cached = _fonts.Find(key))
    {
        return cached->get();
    }
    const bool boldFile = bold && !face.BoldPath.empty();
    FontPtr font{Open(boldFile ? face.BoldPath : face.Path, face.Description, size)};
    if (!font)
    {
        return nullptr;
    }
    // Without a bold file SDL_ttf thickens the regular one. The style stays on this font, which is
    // cached under the bold key, so regular text is not affected.
    if (bold && !boldFile)
    {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    // The cache keeps ownership; callers get a borrowed pointer and must not close it.
    return _fonts.Insert(key, std::move(font)).get();
}

float FontStack::MeasureRun(int inFace, int inPixelSize, bool inBold, std::string_view inRun)
{
    TTF_Font* font = Font(inFace, inPixelSize, inBold);
    if (font == nullptr || inRun.empty())
    {
        return 0.0f;
    }
    int width = 0;
    int height = 0;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    const std::string run(inRun);
    if (TTF_SizeUTF8(font, run.c_str(), &width, &height) != 0)
    {
        return 0.0f;
    }
    // Left unrounded, while RenderRun rounds to whole pixels: 136 strike pixels at size 32 measure
    // about 39.93 and are drawn 40 wide.
    return width * BitmapScale(inFace, inPixelSize);
}

SurfacePtr FontStack::RenderRun(int inFace, int inPixelSize, bool inBold, std::string_view inRun)
{
    TTF_Font* font = Font(inFace, inPixelSize, inBold);
    if (font == nullptr || inRun.empty())
    {
        return nullptr;
    }
    const std::string run(inRun);
    // Only the Blended functions draw colour bitmap glyphs.
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, run.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface)
    {
        return nullptr;
    }
    const float scale = BitmapScale(inFace, inPixelSize);
    // The exact comparison works because scalable faces return the literal 1, and a strike asked
    // for at its own size divides to exactly 1.
    if (scale == 1.0f)
    {
        return surface;
    }
    // At least one pixel each way, so that a tiny size does not ask for an empty surface.
    const int width = std::max(1, static_cast<int>(std::lround(surface->w * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(surface->h * scale)));
    return SurfaceScaler::Resize(surface.get(), width, height);
}

FontMetrics FontStack::Metrics(int inFace, int inPixelSize, bool inBold)
{
    TTF_Font* font = Font(inFace, inPixelSize, inBold);
    if (font == nullptr)
    {
        return {};
    }
    const float scale = BitmapScale(inFace, inPixelSize);
    // SDL_ttf gives the descent as a negative number below the baseline; negated, both metrics are
    // positive distances, so 26 and -7 become 26 and 7.
    return {TTF_FontAscent(font) * scale, -TTF_FontDescent(font) * scale};
}

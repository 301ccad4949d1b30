/*
 * Lays out text blocks, caches them and makes their textures on first demand. Layout looks a block
 * up by text and style, and on a miss runs a TextLayout over the font stack and derives line
 * height and size; Render goes through Layout and fills in the images once. Blocks are shared and
 * changed in place, so images made for one caller are there for the next one that finds the block
 * in the cache.
 */
#include "TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <set>

TextRenderer::TextRenderer(SDL_Renderer* inRenderer, std::vector<FontFaceSpec> inFaces, size_t inCapacity)
    : _renderer(inRenderer), _fonts(std::move(inFaces)), _cache(inCapacity)
{
}

// The lambdas capture this, so the returned layout must not outlive the renderer; the callers here
// use it within one statement.
TextLayout TextRenderer::LayoutFor(int inPixelSize, bool inBold)
{
    return TextLayout([this](const TextCluster& inCluster, int inPrevious)
                      { return _fonts.ChooseFace(inCluster, inPrevious); },
                      [this, inPixelSize, inBold](int inFace, std::string_view inRun)
                      { return _fonts.MeasureRun(inFace, inPixelSize, inBold, inRun); });
}

float TextRenderer::Advance(std::string_view inText, int inPixelSize, bool inBold)
{
    return LayoutFor(inPixelSize, inBold).Advance(inText);
}

std::shared_ptr<TextBlock> TextRenderer::Layout(std::string_view inText, int inPixelSize, bool inBold,
                                                float inLineSpacing, float inMaxWidth)
{
    // Whole pixels keep the key stable: 119.995 becomes 120 and 119.5 becomes 119, the small
    // addition absorbing float error just below a whole number. Negative widths become 0, which
    // means no wrapping.
    const int maxWidth = std::max(0, static_cast<int>(std::floor(inMaxWidth + 0.01f)));
    const int spacing = static_cast<int>(std::lround(inLineSpacing * 1000.0f));
    std::string key(inText);
    key += '\0';
    // Size 40, bold, spacing 1.0 and width 300 give "40b1000w300" after the null byte, which parts
    // the text from the numbers so that digits ending a text cannot pass for a size.
    key += std::to_string(inPixelSize) + (inBold ? "b" : "r") + std::to_string(spacing) + "w" +
           std::to_string(maxWidth);
    if (std::shared_ptr<TextBlock>* cached = _cache.Find(key))
    {
        ++_stats.Hits;
        return *cached;
    }
    ++_stats.Misses;

    auto block = std::make_shared<TextBlock>();
    block->Lines = LayoutFor(inPixelSize, inBold).Build(inText, static_cast<float>(maxWidth));

    // One line height for the whole block, from the primary font and every font it uses, so lines are
    // evenly spaced and a label keeps its height across languages as far as the fonts allow.
    std::set<int> faces{0};
    for (const TextLine& line : block->Lines)
    {
        for (const TextRun& run : line.Runs)
        {
            faces.insert(run.Face);
        }
    }
    float descent = 0.0f;
    for (int face : faces)
    {
        const FontMetrics metrics = _fonts.Metrics(face, inPixelSize, inBold);
        block->Ascent = std::max(block->Ascent, metrics.Ascent);
        descent = std::max(descent, metrics.Descent);
    }
    const float natural = block->Ascent + descent;
    block->LineHeight = std::ceil(natural * std::max(inLineSpacing, 0.0f));
    // Spreads the extra height evenly above and below: ascent 30, descent 10 and spacing 1.5 give
    // a line of 60 and a baseline at 30 + 10 = 40.
    block->Ascent += 0.5f * (block->LineHeight - natural);
    for (const TextLine& line : block->Lines)
    {
        block->Size.x = std::max(block->Size.x, std::ceil(line.Width));
    }
    block->Size.y = block->LineHeight * static_cast<float>(block->Lines.size());
    return _cache.Insert(key, std::move(block));
}

std::shared_ptr<TextBlock> TextRenderer::Render(std::string_view inText, int inPixelSize, bool inBold,
                                                float inLineSpacing, float inMaxWidth)
{
    std::shared_ptr<TextBlock> block = Layout(inText, inPixelSize, inBold, inLineSpacing, inMaxWidth);
    if (!block->IsRendered)
    {
        RenderRuns(inText, inPixelSize, inBold, *block);
    }
    return block;
}

void TextRenderer::RenderRuns(std::string_view inText, int inPixelSize, bool inBold, TextBlock& ioBlock)
{
    ++_stats.Renders;
    ioBlock.Rendered.clear();
    for (size_t lineIndex = 0; lineIndex < ioBlock.Lines.size(); ++lineIndex)
    {
        std::vector<TextBlock::Glyphs>& glyphs = ioBlock.Rendered.emplace_back();
        const float baseline = ioBlock.LineHeight * static_cast<float>(lineIndex) + ioBlock.Ascent;
        for (const TextRun& run : ioBlock.Lines[lineIndex].Runs)
        {
            SurfacePtr surface = _fonts.RenderRun(run.Face, inPixelSize, inBold,
                                                  inText.substr(run.Begin, run.End - run.Begin));
            const float ascent = _fonts.Metrics(run.Face, inPixelSize, inBold).Ascent;
            // Each image hangs from the shared baseline by its own face's ascent. A failed upload
            // still adds an entry, with a null image, which keeps Rendered in step with Runs.
            glyphs.push_back({Texture::FromSurface(_renderer, surface.get()),
                              {run.X, std::round(baseline - ascent)},
                              _fonts.Description(run.Face).IsEmoji});
        }
    }
    // Set even if some images failed, so they are not tried again on later draws of this block.
    ioBlock.IsRendered = true;
}

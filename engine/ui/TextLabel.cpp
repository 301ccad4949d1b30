/*
 * Draws a text, made smaller to fit its rectangle on request. DrawGraphic asks FittedSize for the
 * size on each draw, and FittedSize measures again when the text, the box or Style.Size differs
 * from the last fitting.
 */
#include "TextLabel.h"

#include "UIStyle.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace
{
// Each try shrinks the text by this factor.
constexpr float SHRINK_STEP = 0.9f;
} // namespace

TextLabel::TextLabel()
{
    RaycastTarget = false;
    SetColor(UIStyle::TEXT);
}

float TextLabel::FittedSize(Renderer& inRenderer, glm::vec2 inBoxSize)
{
    if (!ShrinkToFit || _text.empty())
    {
        return Style.Size;
    }
    if (_fittedText == _text && _fittedBox == inBoxSize && _fittedFrom == Style.Size)
    {
        return _fittedSize;
    }
    // Shrinks a copy, so Style keeps the wanted size. From 48 with a minimum of 24 it tries 48,
    // 43.2, 38.9 and so on, ending at 24 even if the text still overflows there.
    TextStyle style = Style;
    for (;;)
    {
        const glm::vec2 measured = inRenderer.MeasureText(_text, style, inBoxSize.x);
        const bool fits = measured.x <= inBoxSize.x + 0.5f && measured.y <= inBoxSize.y + 0.5f;
        if (fits || style.Size <= MinimumSize)
        {
            break;
        }
        style.Size = std::max(MinimumSize, style.Size * SHRINK_STEP);
    }
    _fittedText = _text;
    _fittedBox = inBoxSize;
    _fittedFrom = Style.Size;
    _fittedSize = style.Size;
    return _fittedSize;
}

void TextLabel::DrawGraphic(Renderer& inRenderer, const Rect& inLocalRect, const Color& inColor)
{
    if (_text.empty())
    {
        return;
    }
    TextStyle style = Style;
    style.Size = FittedSize(inRenderer, inLocalRect.Size());
    const Rect box{inLocalRect.X - ScrollX, inLocalRect.Y, inLocalRect.W, inLocalRect.H};
    inRenderer.DrawText(_text, box, style, inColor);
}

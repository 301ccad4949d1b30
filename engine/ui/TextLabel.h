#pragma once

#include "Graphic.h"

#include "engine/render/TextStyle.h"

#include <string>

// A text in its rectangle, with size, weight, alignment, wrapping and colour. Labels let the pointer through
// unless RaycastTarget is set.
class TextLabel : public Graphic
{
public:
    TextLabel();

    const std::string& Text() const { return _text; }
    void SetText(std::string inText) { _text = std::move(inText); }

    TextStyle Style;
    // Draws smaller, down to MinimumSize, when the text would not fit the rectangle (long words of some
    // languages on a button).
    bool ShrinkToFit = false;
    float MinimumSize = 24.0f;
    // Moves the text left by this much when drawn; the input field keeps its caret in view with it.
    float ScrollX = 0.0f;

    // The size the text is drawn at in a rectangle of the given size.
    float FittedSize(Renderer& inRenderer, glm::vec2 inBoxSize);

protected:
    void DrawGraphic(Renderer& inRenderer, const Rect& inLocalRect, const Color& inColor) override;

private:
    std::string _text;
    // The latest fitting, which only changes with the text, the box or the style's size.
    std::string _fittedText;
    glm::vec2 _fittedBox{-1.0f, -1.0f};
    float _fittedFrom = -1.0f;
    float _fittedSize = 0.0f;
};

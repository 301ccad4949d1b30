#pragma once

#include "UIDrawable.h"

#include "engine/core/Component.h"
#include "engine/render/Color.h"

// A drawn UI element (an image or a text label) with a colour. The animator's tint, when the object has one,
// replaces the colour; a control's state tint (pressed, disabled) and the inherited alpha multiply it.
class Graphic : public Component, public UIDrawable
{
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& inColor) { _color = inColor; }

    // Set by the control this graphic belongs to.
    const Color& StateTint() const { return _stateTint; }
    void SetStateTint(const Color& inTint) { _stateTint = inTint; }

    // Whether the pointer hits it; a hit graphic keeps the press from what lies below.
    bool RaycastTarget = true;

    void DrawUI(Renderer& inRenderer, const Rect& inLocalRect, float inAlpha) final;

    static Color Multiply(const Color& inA, const Color& inB);

protected:
    // inColor is the colour to draw with, alpha included.
    virtual void DrawGraphic(Renderer& inRenderer, const Rect& inLocalRect, const Color& inColor) = 0;

private:
    Color _color;
    Color _stateTint;
};

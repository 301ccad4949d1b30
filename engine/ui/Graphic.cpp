/*
 * Settles the final colour in one place, so that DrawGraphic gets it ready to use and is not
 * called when it is fully transparent.
 */
#include "Graphic.h"

#include "UILayout.h"

#include "engine/anim/AnimatedValues.h"
#include "engine/core/GameObject.h"

void Graphic::DrawUI(Renderer& inRenderer, const Rect& inLocalRect, float inAlpha)
{
    Color color = _color;
    // The animated tint stands in for this draw only; _color is untouched and shows again without
    // it.
    if (const AnimatedValues* animated = UILayout::AnimatedValuesOf(GetGameObject()))
    {
        if (animated->Tint)
        {
            color = *animated->Tint;
        }
    }
    color = Multiply(color, _stateTint);
    color.A *= inAlpha;
    if (color.A > 0.0f)
    {
        DrawGraphic(inRenderer, inLocalRect, color);
    }
}

Color Graphic::Multiply(const Color& inA, const Color& inB)
{
    return {inA.R * inB.R, inA.G * inB.G, inA.B * inB.B, inA.A * inB.A};
}

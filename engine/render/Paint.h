#pragma once

#include "Color.h"
#include "Rect.h"

#include <glm/vec2.hpp>

// How a shape is coloured: one colour, or a two-colour linear gradient across the shape's bounds.
struct Paint
{
    Color Start;
    Color End;
    // Gradient direction: 0 runs left to right, 90 top to bottom (screen y grows downward).
    float AngleDegrees = 0.0f;
    bool IsGradient = false;

    static Paint Solid(const Color& inColor) { return {inColor, inColor, 0.0f, false}; }
    static Paint Gradient(const Color& inStart, const Color& inEnd, float inAngleDegrees = 0.0f)
    {
        return {inStart, inEnd, inAngleDegrees, true};
    }

    // The colour at a point, the gradient spanning the projection of the bounds on its direction.
    Color At(const Rect& inBounds, glm::vec2 inPoint) const;

    // The same paint with every alpha multiplied, for canvas-group fades.
    Paint Faded(float inAlpha) const;
};

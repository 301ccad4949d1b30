/*
 * Gives a paint's colour at a point and makes faded copies of paints.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Color Paint::At(const Rect& inBounds, glm::vec2 inPoint) const
{
    if (!IsGradient)
    {
        return Start;
    }
    const float radians = AngleDegrees * std::numbers::pi_v<float> / 180.0f;
    const glm::vec2 direction{std::cos(radians), std::sin(radians)};
    // The corners' projections bound the gradient, so it fills the shape exactly at any angle.
    const float halfExtent = 0.5f * (std::abs(direction.x) * inBounds.W + std::abs(direction.y) * inBounds.H);
    if (halfExtent <= 0.0f)
    {
        return Start;
    }
    const glm::vec2 fromCenter = inPoint - inBounds.Center();
    // With bounds 200 wide at 0 degrees the half extent is 100, so the left edge gives 0, the
    // centre 0.5 and the right edge 1; points outside are clamped.
    const float t = (fromCenter.x * direction.x + fromCenter.y * direction.y) / (2.0f * halfExtent) + 0.5f;
    return Color::Lerp(Start, End, std::clamp(t, 0.0f, 1.0f));
}

Paint Paint::Faded(float inAlpha) const
{
    Paint faded = *this;
    faded.Start.A *= inAlpha;
    faded.End.A *= inAlpha;
    return faded;
}

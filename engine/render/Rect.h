#pragma once

#include <glm/vec2.hpp>

#include <algorithm>

// An axis-aligned rectangle: X, Y is the top-left corner, Y grows downward.
struct Rect
{
    float X = 0.0f;
    float Y = 0.0f;
    float W = 0.0f;
    float H = 0.0f;

    float Right() const { return X + W; }
    float Bottom() const { return Y + H; }
    glm::vec2 Position() const { return {X, Y}; }
    glm::vec2 Size() const { return {W, H}; }
    glm::vec2 Center() const { return {X + W * 0.5f, Y + H * 0.5f}; }
    bool IsEmpty() const { return W <= 0.0f || H <= 0.0f; }

    bool Contains(glm::vec2 inPoint) const
    {
        return inPoint.x >= X && inPoint.x < Right() && inPoint.y >= Y && inPoint.y < Bottom();
    }

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& inOther) const
    {
        const float left = std::max(X, inOther.X);
        const float top = std::max(Y, inOther.Y);
        const float right = std::min(Right(), inOther.Right());
        const float bottom = std::min(Bottom(), inOther.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

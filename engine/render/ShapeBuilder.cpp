/*
 * Computes the point lists of rounded rectangles and cuts them down to the part a fill shows;
 * nothing is drawn here. An outline from RoundedRect can go through ApplyFill, which turns a
 * straight fill into one half-plane cut and a radial fill into a sector around the centre of the
 * bounds. The sector's two straight edges end where rays from that centre leave the outline. No
 * state is kept between calls, so each result depends on the arguments alone.
 */
#include "ShapeBuilder.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace
{
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// Zero when the two vectors are parallel, which RayExit uses to detect edges that the ray cannot
// cross.
float Cross(glm::vec2 inA, glm::vec2 inB)
{
    return inA.x * inB.y - inA.y * inB.x;
}

// Where the ray from inOrigin along inDirection leaves a convex polygon that contains inOrigin.
glm::vec2 RayExit(const ShapeBuilder::Polygon& inPolygon, glm::vec2 inOrigin, glm::vec2 inDirection)
{
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < inPolygon.size(); ++i)
    {
        const glm::vec2 a = inPolygon[i];
        const glm::vec2 edge = inPolygon[(i + 1) % inPolygon.size()] - a;
        const float denominator = Cross(inDirection, edge);
        // An edge parallel to the ray, or of zero length, would divide by almost zero; the
        // crossing is found on another edge.
        if (std::abs(denominator) < 1e-9f)
        {
            continue;
        }
        // Solves inOrigin + along * inDirection = a + onEdge * edge. From (0,0) towards (1,0),
        // with a = (2,-1) and edge = (0,4), the denominator is 4, along is 2 and onEdge is 0.25,
        // so the ray crosses at (2,0).
        const float along = Cross(a - inOrigin, edge) / denominator;
        const float onEdge = Cross(a - inOrigin, inDirection) / denominator;
        // A negative along lies behind the origin. The small tolerance on onEdge keeps a ray
        // through a vertex from slipping between the two edges that meet there.
        if (along >= 0.0f && onEdge >= -1e-5f && onEdge <= 1.0f + 1e-5f)
        {
            nearest = std::min(nearest, along);
        }
    }
    // Without a crossing, as for an empty polygon, the origin itself is returned instead of a
    // point at a huge distance.
    return nearest == std::numeric_limits<float>::max() ? inOrigin : inOrigin + inDirection * nearest;
}
} // namespace

int ShapeBuilder::CornerSegments(float inRadiusPixels)
{
    // Grows with the square root of the radius: 16 pixels give 8 segments, 100 give 20, and from
    // 144 on the cap of 24 holds. A negative radius counts as 0, which keeps the root valid and
    // gives the minimum of 2.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(inRadiusPixels, 0.0f)) * 2.0f)), 2, 24);
}

ShapeBuilder::Polygon ShapeBuilder::RoundedRect(const Rect& inRect, float inRadius, int inSegmentsPerCorner)
{
    const float radius = std::clamp(inRadius, 0.0f, 0.5f * std::min(inRect.W, inRect.H));
    // Square corners need only the four points, and fewer than one segment would divide by zero in
    // the arc loop.
    if (radius <= 0.0f || inSegmentsPerCorner < 1)
    {
        return {{inRect.X, inRect.Y},
                {inRect.Right(), inRect.Y},
                {inRect.Right(), inRect.Bottom()},
                {inRect.X, inRect.Bottom()}};
    }
    // Corner centres in clockwise order, each arc starting where the previous side ends.
    const glm::vec2 centers[4] = {{inRect.X + radius, inRect.Y + radius},
                                  {inRect.Right() - radius, inRect.Y + radius},
                                  {inRect.Right() - radius, inRect.Bottom() - radius},
                                  {inRect.X + radius, inRect.Bottom() - radius}};
    Polygon outline;
    // Both ends of each arc are included, hence one point more than segments; the straight sides
    // arise from joining one arc's end to the next arc's start.
    outline.reserve(4 * (inSegmentsPerCorner + 1));
    for (int corner = 0; corner < 4; ++corner)
    {
        // Corner 0 runs from pi (pointing left) to 1.5 pi (pointing up, as y grows downward); each
        // later corner starts a quarter turn further on.
        const float startAngle = std::numbers::pi_v<float> * (1.0f + 0.5f * corner);
        for (int step = 0; step <= inSegmentsPerCorner; ++step)
        {
            const float angle = startAngle + 0.5f * std::numbers::pi_v<float> * step / inSegmentsPerCorner;
            outline.push_back(centers[corner] + radius * glm::vec2{std::cos(angle), std::sin(angle)});
        }
    }
    return outline;
}

ShapeBuilder::Polygon ShapeBuilder::ClipHalfPlane(const Polygon& inPolygon, glm::vec2 inNormal,
                                                  float inOffset)
{
    Polygon kept;
    for (size_t i = 0; i < inPolygon.size(); ++i)
    {
        const glm::vec2 current = inPolygon[i];
        const glm::vec2 next = inPolygon[(i + 1) % inPolygon.size()];
        // Negative on the kept side, zero on the line. The normal need not have unit length,
        // because only the signs and the ratio of the two values are used.
        const float currentSide = glm::dot(current, inNormal) - inOffset;
        const float nextSide = glm::dot(next, inNormal) - inOffset;
        if (currentSide <= 0.0f)
        {
            kept.push_back(current);
        }
        // Strict comparisons leave out an end lying exactly on the line, which is already kept as
        // a vertex and would otherwise appear twice.
        if ((currentSide < 0.0f && nextSide > 0.0f) || (currentSide > 0.0f && nextSide < 0.0f))
        {
            // The sides change linearly along the edge: -1 at current and 3 at next put the cut at
            // -1 / -4 = 0.25 of the way.
            kept.push_back(current + (next - current) * (currentSide / (currentSide - nextSide)));
        }
    }
    // One or two remaining points enclose no area, for instance when the polygon only touches the
    // line.
    return kept.size() >= 3 ? kept : Polygon{};
}

ShapeBuilder::Polygon ShapeBuilder::ApplyFill(const Polygon& inPolygon, const Rect& inBounds,
                                              const ImageFill& inFill)
{
    const float amount = std::clamp(inFill.Amount, 0.0f, 1.0f);
    if (inFill.Method == eFillMethod::Full || amount >= 1.0f)
    {
        return inPolygon;
    }
    if (amount <= 0.0f)
    {
        return {};
    }
    switch (inFill.Method)
    {
    case eFillMethod::Horizontal:
        // The normal points at the part cut away, so filling from the right negates both normal
        // and offset. With X = 0, W = 200 and amount 0.25, the right origin keeps x >= 150 and any
        // other keeps x <= 50.
        return inFill.Origin == eFillOrigin::Right
                   ? ClipHalfPlane(inPolygon, {-1.0f, 0.0f}, -(inBounds.Right() - inBounds.W * amount))
                   : ClipHalfPlane(inPolygon, {1.0f, 0.0f}, inBounds.X + inBounds.W * amount);
    case eFillMethod::Vertical:
        return inFill.Origin == eFillOrigin::Top
                   ? ClipHalfPlane(inPolygon, {0.0f, 1.0f}, inBounds.Y + inBounds.H * amount)
                   : ClipHalfPlane(inPolygon, {0.0f, -1.0f}, -(inBounds.Bottom() - inBounds.H * amount));
    case eFillMethod::Radial:
    {
        // Straight up on screen, which the Top case below leaves unchanged.
        glm::vec2 start{0.0f, -1.0f};
        switch (inFill.Origin)
        {
        case eFillOrigin::Left:
            start = {-1.0f, 0.0f};
            break;
        case eFillOrigin::Right:
            start = {1.0f, 0.0f};
            break;
        case eFillOrigin::Bottom:
            start = {0.0f, 1.0f};
            break;
        case eFillOrigin::Top:
            break;
        }
        return RadialSector(inPolygon, inBounds.Center(), start, amount, inFill.Clockwise);
    }
    case eFillMethod::Full:
        break;
    }
    return inPolygon;
}

ShapeBuilder::Polygon ShapeBuilder::RadialSector(const Polygon& inPolygon, glm::vec2 inCenter,
                                                 glm::vec2 inStart, float inAmount, bool inClockwise)
{
    const float amount = std::clamp(inAmount, 0.0f, 1.0f);
    if (amount >= 1.0f || inPolygon.size() < 3)
    {
        return inPolygon;
    }
    if (amount <= 0.0f)
    {
        return {};
    }
    // Screen y grows downward, so an increasing atan2 angle turns clockwise on screen.
    const float sign = inClockwise ? 1.0f : -1.0f;
    const float startAngle = std::atan2(inStart.y, inStart.x);
    const float sweep = amount * TWO_PI;
    auto sweepAngleOf = [&](glm::vec2 inPoint)
    {
        const glm::vec2 offset = inPoint - inCenter;
        // The difference of two atan2 results can be negative, and fmod keeps the sign, so a turn
        // is added below. Starting at the top, a point straight left is at 270 degrees clockwise;
        // counterclockwise it comes out as -270 and becomes 90.
        float angle = sign * (std::atan2(offset.y, offset.x) - startAngle);
        angle = std::fmod(angle, TWO_PI);
        return angle < 0.0f ? angle + TWO_PI : angle;
    };
    auto directionAt = [&](float inSweepAngle)
    {
        const float angle = startAngle + sign * inSweepAngle;
        return glm::vec2{std::cos(angle), std::sin(angle)};
    };

    // Outline vertices strictly within the sweep. Those on either boundary are left out because
    // the ray exits supply these points.
    std::vector<std::pair<float, glm::vec2>> inside;
    for (const glm::vec2& point : inPolygon)
    {
        const float angle = sweepAngleOf(point);
        if (angle > 0.0f && angle < sweep)
        {
            inside.emplace_back(angle, point);
        }
    }
    // The outline may start anywhere and run against the sweep. Around a point inside a convex
    // polygon, order by angle is order along the outline.
    std::sort(inside.begin(), inside.end(),
              [](const auto& inA, const auto& inB) { return inA.first < inB.first; });

    // The centre comes first so that a fan from it also covers sweeps beyond half a turn, which
    // are not convex. A quarter from the top of a square gives centre, top middle, top right
    // corner, right middle.
    Polygon sector{inCenter, RayExit(inPolygon, inCenter, directionAt(0.0f))};
    for (const auto& entry : inside)
    {
        sector.push_back(entry.second);
    }
    sector.push_back(RayExit(inPolygon, inCenter, directionAt(sweep)));
    return sector;
}

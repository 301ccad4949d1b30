#pragma once

#include "ImageFill.h"
#include "Rect.h"

#include <glm/vec2.hpp>

#include <vector>

// Outlines of the shapes the UI draws. Every polygon returned can be drawn as a triangle fan from its
// first point: convex outlines, and radial sectors whose first point is the centre of the sweep.
class ShapeBuilder
{
public:
    using Polygon = std::vector<glm::vec2>;

    // Enough segments per quarter circle for a corner of this radius in pixels to look round.
    static int CornerSegments(float inRadiusPixels);

    // Clockwise on screen from the top-left. The radius is bounded by half the shorter side.
    static Polygon RoundedRect(const Rect& inRect, float inRadius, int inSegmentsPerCorner);

    // Keeps the part of a convex polygon where dot(point, inNormal) <= inOffset.
    static Polygon ClipHalfPlane(const Polygon& inPolygon, glm::vec2 inNormal, float inOffset);

    // The part of a convex polygon a fill shows, the fill measured against inBounds.
    static Polygon ApplyFill(const Polygon& inPolygon, const Rect& inBounds, const ImageFill& inFill);

    // The sector of a convex polygon swept around inCenter (which must lie inside it) from inStart,
    // through the fraction inAmount of a full turn.
    static Polygon RadialSector(const Polygon& inPolygon, glm::vec2 inCenter, glm::vec2 inStart,
                                float inAmount, bool inClockwise);
};

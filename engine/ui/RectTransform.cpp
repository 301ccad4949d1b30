/*
 * Turns anchors, pivot, offset and size into a rectangle in the parent, and converts points
 * between an element and the canvas. The three setters merely pick values that RectInParent later
 * resolves against a parent size, while the canvas queries read _size and _localToCanvas, so
 * changed anchors do not show in them until the next layout.
 */
#include "RectTransform.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace
{
glm::vec2 Apply(const glm::mat3& inMatrix, glm::vec2 inPoint)
{
    const glm::vec3 result = inMatrix * glm::vec3(inPoint, 1.0f);
    return {result.x, result.y};
}
} // namespace

void RectTransform::Stretch(float inLeft, float inTop, float inRight, float inBottom)
{
    AnchorMin = {0.0f, 0.0f};
    AnchorMax = {1.0f, 1.0f};
    Pivot = {0.5f, 0.5f};
    // The size delta is added to the full parent box, so margins enter negatively: in a parent
    // 1000 wide, left 100 and right 50 give width 850, and the pivot moves by 25 to 525, which
    // puts the left edge at 100.
    SizeDelta = {-(inLeft + inRight), -(inTop + inBottom)};
    AnchoredPosition = {(inLeft - inRight) * 0.5f, (inTop - inBottom) * 0.5f};
}

void RectTransform::Place(glm::vec2 inAnchor, glm::vec2 inPosition, glm::vec2 inSize)
{
    AnchorMin = inAnchor;
    AnchorMax = inAnchor;
    Pivot = inAnchor;
    AnchoredPosition = inPosition;
    SizeDelta = inSize;
}

void RectTransform::StretchWidth(float inAnchorY, float inY, float inHeight, float inLeft, float inRight)
{
    AnchorMin = {0.0f, inAnchorY};
    AnchorMax = {1.0f, inAnchorY};
    Pivot = {0.5f, inAnchorY};
    SizeDelta = {-(inLeft + inRight), inHeight};
    AnchoredPosition = {(inLeft - inRight) * 0.5f, inY};
}

Rect RectTransform::RectInParent(glm::vec2 inParentSize) const
{
    const glm::vec2 anchorLow = inParentSize * AnchorMin;
    const glm::vec2 anchorHigh = inParentSize * AnchorMax;
    // Margins larger than the parent would give a negative size, which is held at zero.
    const glm::vec2 size = glm::max(anchorHigh - anchorLow + SizeDelta, glm::vec2(0.0f));
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * Pivot + AnchoredPosition;
    const glm::vec2 topLeft = pivotAt - size * Pivot;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

// Needs an invertible matrix, which ContainsCanvasPoint checks before calling here.
glm::vec2 RectTransform::CanvasToLocal(glm::vec2 inCanvasPoint) const
{
    return Apply(glm::inverse(_localToCanvas), inCanvasPoint);
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 inCanvasPoint) const
{
    // A collapsed scale has no inverse and covers nothing.
    const glm::mat3& m = _localToCanvas;
    if (m[0][0] * m[1][1] - m[1][0] * m[0][1] == 0.0f)
    {
        return false;
    }
    return LocalRect().Contains(CanvasToLocal(inCanvasPoint));
}

Rect RectTransform::CanvasBounds() const
{
    // Under rotation any corner can be the outermost one, so all four are compared.
    const glm::vec2 corners[4] = {Apply(_localToCanvas, {0.0f, 0.0f}), Apply(_localToCanvas, {_size.x, 0.0f}),
                                  Apply(_localToCanvas, {_size.x, _size.y}),
                                  Apply(_localToCanvas, {0.0f, _size.y})};
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& corner : corners)
    {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::vec2 RectTransform::CanvasCenter() const
{
    return Apply(_localToCanvas, _size * 0.5f);
}

#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <optional>

// The rectangle of a UI element inside its parent's rectangle. Units are logical reference units and y grows
// downward: anchors and pivot (0, 0) are the parent's or the element's top-left corner, (1, 1) the
// bottom-right. The anchors pick a point or a box of the parent; the size delta adds to the anchor box's size
// and the anchored position moves the pivot from its place in the anchor box. The object's LocalScale (x, y)
// and its rotation about z apply around the pivot. Laid out top-down each frame; the results below are the
// latest layout's.
class RectTransform : public Component
{
public:
    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    glm::vec2 AnchoredPosition{0.0f, 0.0f};
    glm::vec2 SizeDelta{100.0f, 100.0f};

    // Fills the parent, inset by the margins.
    void Stretch(float inLeft = 0.0f, float inTop = 0.0f, float inRight = 0.0f, float inBottom = 0.0f);
    // A fixed size whose pivot sits inPosition away from the anchor point; anchor and pivot are the same
    // point.
    void Place(glm::vec2 inAnchor, glm::vec2 inPosition, glm::vec2 inSize);
    // Spans the parent's width, inset by the margins, at a fixed height whose pivot sits inY below (or above)
    // the vertical anchor.
    void StretchWidth(float inAnchorY, float inY, float inHeight, float inLeft = 0.0f, float inRight = 0.0f);

    // The rectangle in the parent's local space that these values give for a parent of the given size.
    Rect RectInParent(glm::vec2 inParentSize) const;

    // Latest layout results.
    glm::vec2 Size() const { return _size; }
    Rect LocalRect() const { return {0.0f, 0.0f, _size.x, _size.y}; }
    // Maps this element's local space (origin at its top-left) to its parent's local space.
    const glm::mat3& LocalToParent() const { return _localToParent; }
    const glm::mat3& LocalToCanvas() const { return _localToCanvas; }
    glm::vec2 CanvasToLocal(glm::vec2 inCanvasPoint) const;
    bool ContainsCanvasPoint(glm::vec2 inCanvasPoint) const;
    // The axis-aligned box around the element on the canvas, in logical units.
    Rect CanvasBounds() const;
    glm::vec2 CanvasCenter() const;

private:
    friend class UILayout;
    friend class LayoutGroup;

    glm::vec2 _size{0.0f, 0.0f};
    glm::mat3 _localToParent{1.0f};
    glm::mat3 _localToCanvas{1.0f};
    // Set by a parent's layout group for the coming layout; wins over the anchors.
    std::optional<Rect> _drivenRect;
};

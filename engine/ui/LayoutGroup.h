#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

class GameObject;
class RectTransform;

// Where a layout group puts its children when they do not fill it.
enum class eChildAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LayoutPadding
{
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// Places the active children of its object in a row or a column, in sibling order, instead of their anchors.
// A child keeps its own size (its SizeDelta) along an axis the group does not control; along a controlled
// axis it fills the inner size across the row, or gets an equal share of it along the row.
class LayoutGroup : public Component
{
public:
    LayoutPadding Padding;
    float Spacing = 0.0f;
    eChildAlignment ChildAlignment = eChildAlignment::UpperLeft;
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    // Grows or shrinks the group's own SizeDelta along the row to its content (the content of a scroll view).
    bool FitContent = false;

    // The size the group's object wants: its SizeDelta, with the length along the row from its content when
    // it fits its content.
    glm::vec2 PreferredSize(const RectTransform& inOwn) const;

protected:
    explicit LayoutGroup(bool inVertical) : _vertical(inVertical) {}

private:
    friend class UILayout;

    // Sets the driven rectangles of the children for a group of the given size.
    void Arrange(glm::vec2 inSize) const;
    void FitOwnSize(RectTransform& ioOwn) const;
    float ContentLength() const;

    bool _vertical;
};

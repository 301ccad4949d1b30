/*
 * Lines up the active children of a group's object in a row or column and works out how long that
 * content is. Both jobs start from LaidOutChildren, which asks nested enabled groups for their
 * PreferredSize; that can call ContentLength and gather children again, so sizes come up from the
 * deepest group without a layout pass. Arrange then hands rectangles down through _drivenRect,
 * leaving the children's anchors and SizeDelta as they were.
 */
#include "LayoutGroup.h"

#include "RectTransform.h"

#include "engine/core/GameObject.h"

#include <glm/common.hpp>

#include <algorithm>
#include <vector>

namespace
{
struct LayoutChild
{
    RectTransform* Transform;
    glm::vec2 Preferred;
};

std::vector<LayoutChild> LaidOutChildren(const GameObject& inOwner)
{
    std::vector<LayoutChild> children;
    for (GameObject* child : inOwner.Children())
    {
        RectTransform* transform = child->GetComponent<RectTransform>();
        if (transform == nullptr || !child->ActiveSelf())
        {
            continue;
        }
        const LayoutGroup* group = child->GetComponent<LayoutGroup>();
        const glm::vec2 preferred =
            group != nullptr && group->Enabled() ? group->PreferredSize(*transform) : transform->SizeDelta;
        children.push_back({transform, preferred});
    }
    return children;
}

// 0, 0.5 or 1 along x and y.
glm::vec2 AlignmentShare(eChildAlignment inAlignment)
{
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, so x is 5 % 3 = 2,
    // giving 1, and y is 5 / 3 = 1, giving 0.5.
    const int index = static_cast<int>(inAlignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}
} // namespace

glm::vec2 LayoutGroup::PreferredSize(const RectTransform& inOwn) const
{
    glm::vec2 size = inOwn.SizeDelta;
    if (FitContent)
    {
        (_vertical ? size.y : size.x) = ContentLength();
    }
    return size;
}

float LayoutGroup::ContentLength() const
{
    const std::vector<LayoutChild> children = LaidOutChildren(GetGameObject());
    float length = _vertical ? Padding.Top + Padding.Bottom : Padding.Left + Padding.Right;
    for (const LayoutChild& child : children)
    {
        length += _vertical ? child.Preferred.y : child.Preferred.x;
    }
    if (!children.empty())
    {
        // Gaps lie between children, so three children with Spacing 10 add 20; the check keeps
        // size() - 1 from wrapping around when there are none.
        length += Spacing * static_cast<float>(children.size() - 1);
    }
    return length;
}

void LayoutGroup::FitOwnSize(RectTransform& ioOwn) const
{
    if (FitContent)
    {
        (_vertical ? ioOwn.SizeDelta.y : ioOwn.SizeDelta.x) = ContentLength();
    }
}

void LayoutGroup::Arrange(glm::vec2 inSize) const
{
    const std::vector<LayoutChild> children = LaidOutChildren(GetGameObject());
    if (children.empty())
    {
        return;
    }
    // Work in (along, across) coordinates so one loop serves rows and columns.
    const int along = _vertical ? 1 : 0;
    const int across = 1 - along;
    const glm::vec2 start{Padding.Left, Padding.Top};
    const glm::vec2 inner = glm::max(
        inSize - glm::vec2(Padding.Left + Padding.Right, Padding.Top + Padding.Bottom), glm::vec2(0.0f));
    const bool controlAlong = _vertical ? ControlChildHeight : ControlChildWidth;
    const bool controlAcross = _vertical ? ControlChildWidth : ControlChildHeight;
    const glm::vec2 share = AlignmentShare(ChildAlignment);
    const float count = static_cast<float>(children.size());
    const float gaps = Spacing * (count - 1.0f);
    // With 320 inside, three children and Spacing 10, each gets (320 - 20) / 3 = 100. Gaps wider
    // than the group give 0, not a negative length.
    const float equalLength = std::max(0.0f, (inner[along] - gaps) / count);

    float total = gaps;
    for (const LayoutChild& child : children)
    {
        total += controlAlong ? equalLength : child.Preferred[along];
    }
    // Shares out the room left over: with 300 inside and children and gaps totalling 170, a
    // centred row starts 65 in. When the children overflow, the remainder is negative and a
    // centred row starts before the padding.
    float cursor = start[along] + (inner[along] - total) * share[along];
    for (const LayoutChild& child : children)
    {
        glm::vec2 size;
        size[along] = controlAlong ? equalLength : child.Preferred[along];
        size[across] = controlAcross ? inner[across] : child.Preferred[across];
        glm::vec2 position;
        position[along] = cursor;
        position[across] = start[across] + (inner[across] - size[across]) * share[across];
        child.Transform->_drivenRect = Rect{position.x, position.y, size.x, size.y};
        cursor += size[along] + Spacing;
    }
}

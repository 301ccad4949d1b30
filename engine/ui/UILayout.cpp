/*
 * Places a UI tree in one walk from the root down, storing a size and two matrices in each rect
 * transform it reaches. ApplyCanvas sets up the root and LayoutNode handles each object below it.
 * The order matters: an object's rectangle gives its layout group the size to arrange in, and the
 * group runs before the children are visited, because a child prefers a driven rectangle to its
 * own anchors.
 */
#include "UILayout.h"

#include "Canvas.h"
#include "LayoutGroup.h"
#include "RectTransform.h"
#include "SafeArea.h"

#include "engine/anim/AnimatedValues.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
glm::mat3 Translation(glm::vec2 inOffset)
{
    // glm matrices are indexed by column, so the offset goes into the third column and moves
    // points written as (x, y, 1).
    glm::mat3 matrix(1.0f);
    matrix[2][0] = inOffset.x;
    matrix[2][1] = inOffset.y;
    return matrix;
}

// Scales first, then turns. With a quarter turn and a scale of (2, 1), the point (1, 0) becomes
// (0, 2).
glm::mat3 RotationScale(float inRadians, glm::vec2 inScale)
{
    const float c = std::cos(inRadians);
    const float s = std::sin(inRadians);
    glm::mat3 matrix(1.0f);
    matrix[0][0] = c * inScale.x;
    matrix[0][1] = s * inScale.x;
    matrix[1][0] = -s * inScale.y;
    matrix[1][1] = c * inScale.y;
    return matrix;
}
} // namespace

void UILayout::Apply(Scene& inScene)
{
    for (GameObject* root : inScene.Roots())
    {
        if (const Canvas* canvas = root->GetComponent<Canvas>();
            canvas != nullptr && root->ActiveInHierarchy())
        {
            ApplyCanvas(*root, canvas->Size, canvas->SafeInsets);
        }
    }
}

void UILayout::ApplyCanvas(GameObject& inRoot, glm::vec2 inSize, glm::vec2 inSafeInsets)
{
    // The root is canvas space itself, so its matrices are identity and its own anchors, scale and
    // rotation are not applied.
    if (RectTransform* transform = inRoot.GetComponent<RectTransform>())
    {
        transform->_size = inSize;
        transform->_localToParent = glm::mat3(1.0f);
        transform->_localToCanvas = glm::mat3(1.0f);
        transform->_drivenRect.reset();
    }
    if (const LayoutGroup* group = inRoot.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled())
    {
        group->Arrange(inSize);
    }
    const ChildFrame frame{{0.0f, 0.0f}, inSize};
    for (GameObject* child : inRoot.Children())
    {
        LayoutNode(*child, frame, glm::mat3(1.0f), inSafeInsets);
    }
}

Rect UILayout::SafeRect(const RectTransform& inTransform, const SafeArea& inSafeArea, glm::vec2 inParentSize,
                        glm::vec2 inSafeInsets, ChildFrame& outChildren)
{
    // Half a unit of slack: an element placed flush with the safe edge meets it.
    constexpr float MEETS = 0.5f;
    // The insets are cut to what the parent can hold. For a height of 100 and insets of 80 and 50,
    // top is 80 and bottom 20, leaving a safe height of 0 and not a negative one.
    const float top = std::min(inSafeInsets.x, inParentSize.y);
    const float bottom = std::min(inSafeInsets.y, inParentSize.y - top);
    Rect rect = inTransform.RectInParent({inParentSize.x, inParentSize.y - top - bottom});
    rect.Y += top;
    float reachedTop = 0.0f;
    float reachedBottom = 0.0f;
    // With a top inset of 60, an element at the top of the safe part has Y 60. It moves to 0 and
    // grows by 60, so its bottom edge stays put.
    if (inSafeArea.ReachTop && rect.Y <= top + MEETS)
    {
        reachedTop = rect.Y;
        rect.Y = 0.0f;
        rect.H += reachedTop;
    }
    if (inSafeArea.ReachBottom && rect.Bottom() >= inParentSize.y - bottom - MEETS)
    {
        // An element that already extends past the parent's bottom is not shrunk.
        reachedBottom = std::max(0.0f, inParentSize.y - rect.Bottom());
        rect.H += reachedBottom;
    }
    // The children keep to the part before it was stretched: the element's background can run
    // under the inset while its content stays clear.
    outChildren = {{0.0f, reachedTop}, {rect.W, std::max(0.0f, rect.H - reachedTop - reachedBottom)}};
    return rect;
}

void UILayout::LayoutNode(GameObject& inObject, const ChildFrame& inParent, const glm::mat3& inParentToCanvas,
                          glm::vec2 inSafeInsets)
{
    if (!inObject.ActiveSelf())
    {
        return;
    }
    // An object without a rect transform is transparent to the layout: its children use the
    // parent's frame and matrix unchanged.
    ChildFrame children = inParent;
    glm::mat3 toCanvas = inParentToCanvas;
    const LayoutGroup* group = inObject.GetComponent<LayoutGroup>();
    if (group != nullptr && !group->Enabled())
    {
        group = nullptr;
    }
    if (RectTransform* transform = inObject.GetComponent<RectTransform>())
    {
        if (group != nullptr)
        {
            // Must come before the rectangle is worked out, which reads the transform's size.
            group->FitOwnSize(*transform);
        }
        const SafeArea* safeArea = inObject.GetComponent<SafeArea>();
        if (safeArea != nullptr && !safeArea->Enabled())
        {
            safeArea = nullptr;
        }
        Rect rect;
        // A driven rectangle wins over the safe area, and the safe area over plain anchors.
        if (transform->_drivenRect)
        {
            rect = *transform->_drivenRect;
        }
        else if (safeArea != nullptr)
        {
            rect = SafeRect(*transform, *safeArea, inParent.Size, inSafeInsets, children);
        }
        else
        {
            rect = transform->RectInParent(inParent.Size);
        }
        if (transform->_drivenRect || safeArea == nullptr)
        {
            children = {{0.0f, 0.0f}, rect.Size()};
        }
        // A driven rectangle serves one pass only, so an element whose group no longer places it
        // falls back to its anchors.
        transform->_drivenRect.reset();
        // The parent's frame may start below its top edge, where the parent reaches under the
        // inset.
        rect.X += inParent.Origin.x;
        rect.Y += inParent.Origin.y;
        const glm::vec2 size = rect.Size();

        glm::vec2 scale{inObject.LocalScale.x, inObject.LocalScale.y};
        glm::vec2 offset{0.0f, 0.0f};
        if (const AnimatedValues* animated = AnimatedValuesOf(inObject))
        {
            // The turn about the vertical axis shows as a horizontal squeeze; past 90 degrees it mirrors.
            const float turn = std::cos(animated->RotationY * std::numbers::pi_v<float> / 180.0f);
            // At a RotationY of 60 the cosine is 0.5 and half the width shows; at 180 it is -1, a
            // full-width mirror image.
            scale *= animated->Scale * glm::vec2(turn, 1.0f);
            offset = animated->PositionOffset;
        }
        const float angle = glm::eulerAngles(inObject.LocalRotation).z;
        const glm::vec2 pivotOffset = size * transform->Pivot;
        // Read from the right: move the pivot to the origin, scale and turn, then move it to its
        // place. A 200 x 100 element at (10, 10) with a centred pivot and a scale of 2 keeps its
        // pivot at (110, 60), and its corner lands at (-90, -40).
        transform->_localToParent = Translation(rect.Position() + pivotOffset + offset) *
                                    RotationScale(angle, scale) * Translation(-pivotOffset);
        transform->_localToCanvas = inParentToCanvas * transform->_localToParent;
        // The stored size is unscaled. Scale lives in the matrices only, so it does not change how
        // the children are arranged.
        transform->_size = size;
        toCanvas = transform->_localToCanvas;
    }
    if (group != nullptr)
    {
        group->Arrange(children.Size);
    }
    for (GameObject* child : inObject.Children())
    {
        LayoutNode(*child, children, toCanvas, inSafeInsets);
    }
}

const AnimatedValues* UILayout::AnimatedValuesOf(const GameObject& inObject)
{
    const Animator* animator = inObject.GetComponent<Animator>();
    return animator != nullptr && animator->IsActiveAndEnabled() ? &animator->Current() : nullptr;
}

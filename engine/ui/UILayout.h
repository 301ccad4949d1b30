#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Rect.h"

class GameObject;
class RectTransform;
class SafeArea;
class Scene;
struct AnimatedValues;

// Lays out rect transforms top-down: each root canvas fills its size, every element is placed in its
// parent's rectangle by its anchors (kept clear of the canvas's safe insets by a SafeArea) or by its parent's
// layout group, and the transforms (with the object's scale and z rotation and its animator's scale, offset
// and turn) are composed down to the canvas.
class UILayout
{
public:
    static void Apply(Scene& inScene);
    // inSafeInsets: the logical insets at the top and bottom of the canvas that SafeArea elements keep clear
    // of.
    static void ApplyCanvas(GameObject& inRoot, glm::vec2 inSize, glm::vec2 inSafeInsets = {0.0f, 0.0f});

    // What the object's animator applies now; nullptr when it has none.
    static const AnimatedValues* AnimatedValuesOf(const GameObject& inObject);

private:
    // Where an element's children are laid out in its local space: all of it, but for the parts of an
    // element that reaches under a safe inset.
    struct ChildFrame
    {
        glm::vec2 Origin{0.0f, 0.0f};
        glm::vec2 Size{0.0f, 0.0f};
    };

    static void LayoutNode(GameObject& inObject, const ChildFrame& inParent,
                           const glm::mat3& inParentToCanvas, glm::vec2 inSafeInsets);
    static Rect SafeRect(const RectTransform& inTransform, const SafeArea& inSafeArea, glm::vec2 inParentSize,
                         glm::vec2 inSafeInsets, ChildFrame& outChildren);
};

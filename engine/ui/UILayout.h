#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

class GameObject;
class Scene;
struct AnimatedValues;

// Lays out rect transforms top-down: each root canvas fills its reference size, every element is placed in
// its parent's rectangle by its anchors or by its parent's layout group, and the transforms (with the
// object's scale and z rotation and its animator's scale, offset and turn) are composed down to the canvas.
class UILayout
{
public:
    static void Apply(Scene& inScene);
    static void ApplyCanvas(GameObject& inRoot, glm::vec2 inSize);

    // What the object's animator applies now; nullptr when it has none.
    static const AnimatedValues* AnimatedValuesOf(const GameObject& inObject);

private:
    static void LayoutNode(GameObject& inObject, glm::vec2 inParentSize, const glm::mat3& inParentToCanvas);
};

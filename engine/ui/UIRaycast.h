#pragma once

#include <glm/vec2.hpp>

class GameObject;
class Scene;

// Finds what the pointer hits: the topmost active graphic that is a raycast target and contains the point,
// later roots and later siblings first, children above their parent. Canvas groups that do not block raycasts
// let the point through, and a rect mask hides whatever lies outside it.
class UIRaycast
{
public:
    static GameObject* Find(Scene& inScene, glm::vec2 inCanvasPoint);

private:
    static GameObject* FindIn(GameObject& inObject, glm::vec2 inCanvasPoint);
};

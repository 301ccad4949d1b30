#pragma once

#include <functional>

class GameObject;
class Scene;

// A template (prefab) builds an object tree under a parent and returns its root.
using Template = std::function<GameObject*(Scene&, GameObject* inParent)>;

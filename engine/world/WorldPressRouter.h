#pragma once

#include <glm/vec2.hpp>

class BoxCollider;
class Scene;

// Presses on world objects: at the press-down moment of the pointer, unless the UI took the press, a ray from
// the active scene's main camera through the pressed point picks the nearest active and enabled box collider
// that lies between the camera's near and far clip distances, and that collider raises OnPressed. Presses go
// to a collider's OnPressed event rather than to its object's components, so a listener chooses what it
// hears.
class WorldPressRouter
{
public:
    // Starts listening to Input::OnPointerPressed; installing twice listens once.
    static void Install();
    static void Uninstall();

    // The collider a press at a screen point (logical units) lands on, or nullptr.
    static BoxCollider* ColliderAt(const Scene& inScene, glm::vec2 inScreenPoint);
    // Raises OnPressed on that collider and returns it.
    static BoxCollider* Press(const Scene& inScene, glm::vec2 inScreenPoint);
};

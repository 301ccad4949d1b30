#pragma once

#include "Component.h"
#include "Event.h"
#include "Ray.h"

#include <glm/vec3.hpp>
#include <optional>

// A box in its object's local space that receives presses through a ray from the camera. The world press
// router raises OnPressed on the nearest active collider under a press that the UI did not take; listeners
// on other objects must remove themselves before they are destroyed.
class BoxCollider : public Component
{
public:
    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};

    // The press-down moment of a pointer or touch on this collider.
    Action OnPressed;

    // Distance along the ray to where it enters the box (0 when it starts inside), or none when it misses the
    // box within inMaxDistance. The object's full world transform applies, rotation and scale included.
    std::optional<float> Raycast(const Ray& inRay, float inMaxDistance) const;
};

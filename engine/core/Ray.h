#pragma once

#include <glm/vec3.hpp>

// A half-line in world space; Direction has unit length, so a distance along it is in world units.
struct Ray
{
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};

    glm::vec3 At(float inDistance) const { return Origin + Direction * inDistance; }
};

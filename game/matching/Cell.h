#pragma once

#include <glm/vec3.hpp>

// One cell of the matching board: the world position of its centre.
struct Cell
{
    Cell() = default;
    explicit Cell(glm::vec3 inPosition) : Position(inPosition) {}

    glm::vec3 Position{0.0f};
};

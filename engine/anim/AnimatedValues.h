#pragma once

#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <optional>

// What an animator currently applies to its object. The UI and world drawing passes combine it with the object's
// own values: alpha multiplies down the subtree, scale, offset and turn apply to the subtree's transform, and the
// colour replaces the tint of the object's own image or text.
struct AnimatedValues
{
    float Alpha = 1.0f;
    glm::vec2 Scale{1.0f, 1.0f};
    glm::vec2 PositionOffset{0.0f, 0.0f};
    // Rotation about the vertical axis in degrees, drawn as a horizontal scale of cos(angle); past 90 degrees the
    // back of the object faces the viewer.
    float RotationY = 0.0f;
    std::optional<Color> Tint;
};

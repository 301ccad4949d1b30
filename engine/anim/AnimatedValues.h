#pragma once

#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <optional>

// What an animator currently applies to its object. The UI and world drawing passes combine it with the
// object's own values: alpha multiplies down the subtree, scale, offset and turn apply to the subtree's
// transform, and the colour replaces the tint of the object's own image or text.
struct AnimatedValues
{
    float Alpha = 1.0f;
    glm::vec2 Scale{1.0f, 1.0f};
    glm::vec2 PositionOffset{0.0f, 0.0f};
    // Rotation about the vertical axis in degrees, drawn as a horizontal scale of cos(angle); past 90 degrees
    // the back of the object faces the viewer.
    float RotationY = 0.0f;
    std::optional<Color> Tint;

    // The blend of a cross-fade at weight inT (0: inFrom, 1: inTo). A side without a tint counts as white,
    // the colour that leaves an image as it is.
    static AnimatedValues Lerp(const AnimatedValues& inFrom, const AnimatedValues& inTo, float inT)
    {
        AnimatedValues blended;
        blended.Alpha = inFrom.Alpha + (inTo.Alpha - inFrom.Alpha) * inT;
        blended.Scale = inFrom.Scale + (inTo.Scale - inFrom.Scale) * inT;
        blended.PositionOffset = inFrom.PositionOffset + (inTo.PositionOffset - inFrom.PositionOffset) * inT;
        blended.RotationY = inFrom.RotationY + (inTo.RotationY - inFrom.RotationY) * inT;
        if (inFrom.Tint || inTo.Tint)
        {
            blended.Tint = Color::Lerp(inFrom.Tint.value_or(Color{}), inTo.Tint.value_or(Color{}), inT);
        }
        return blended;
    }
};

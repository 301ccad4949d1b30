#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

// The two-colour gradient effect: the image on the same object is painted from the first colour to the second
// instead of its plain colour (which still multiplies both).
class UIGradient : public Component
{
public:
    Color FirstColor;
    Color SecondColor;
    // 0 runs left to right, 90 top to bottom.
    float AngleDegrees = 0.0f;
};

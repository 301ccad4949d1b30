#pragma once

#include "engine/core/Component.h"

// Clips the drawing of the object's children to its rectangle, and keeps the pointer from hitting what is
// clipped away (the viewport of a scroll view).
class RectMask : public Component
{
};

#pragma once

#include "engine/core/Component.h"

// Keeps an element clear of what the system covers at the screen's top and bottom (a notch, a status bar, a
// gesture bar): its anchors place it in the part of its parent that the canvas's safe insets leave. At an
// edge marked to reach, an element that meets the safe area's edge carries on to the parent's edge, while its
// children stay laid out where they were placed, so that a bar's background fills the screen to its edge and
// its buttons stay clear. The parent is taken to span the screen's height (the canvas, or a full-screen
// element laid out without a SafeArea of its own), so in a full-screen panel each direct child has its own.
class SafeArea : public Component
{
public:
    bool ReachTop = false;
    bool ReachBottom = false;

    void Reach(bool inTop, bool inBottom)
    {
        ReachTop = inTop;
        ReachBottom = inBottom;
    }
};

#pragma once

#include "engine/render/Rect.h"

class GameObject;
class ScrollView;

// Whether a UI element shows on the screen now, judged as the UI renderer draws: every object up to its
// canvas active, a non-zero alpha through canvas groups and animators (and its own colour, for a graphic),
// and some of its rectangle inside the canvas and every rect mask above it. What covers it is not judged.
class UIVisibility
{
public:
    enum class eState
    {
        Shown,
        // It or an object above it is inactive, or it is not under an active canvas.
        Inactive,
        Transparent,
        OffScreen,
        // Outside a rect mask that is not a scroll view's viewport.
        Clipped,
        // Outside the viewport of a scroll view that itself shows: scrolling would show it.
        ScrolledAway
    };

    struct Result
    {
        eState State = eState::Inactive;
        // The part of the element that shows, on the canvas; empty unless Shown.
        Rect ShownPart;
        // The innermost scroll view whose viewport cuts the element, if any (even when partly shown).
        ScrollView* Scroller = nullptr;
    };

    static Result Of(const GameObject& inObject);
    // "shown", "inactive", "transparent", ... for messages.
    static const char* Describe(eState inState);
};

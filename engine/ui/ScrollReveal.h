#pragma once

class GameObject;

// Brings an element inside scroll views into view, as a player scrolls to what they want to tap: each scroll
// view above it moves the least that shows the whole element in its viewport (its top, when it is taller).
class ScrollReveal
{
public:
    // Returns whether any scroll view moved; the layout is applied again when one did.
    static bool Reveal(GameObject& inObject);
};

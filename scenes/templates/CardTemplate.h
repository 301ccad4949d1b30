#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Template.h"

#include <memory>

class AudioClip;

// The card of the matching board: a square card lying flat under a camera that looks down, 2.5 world units
// a side at scale 1 (the grid scales it to its cell). Its front is white and shows the picture its card
// spawns; its back is orange with a star that goes at the first press. It turns about its vertical axis
// ("Show", "Hide"), fades in and out ("FadeIn", "FadeOut") and plays the flip sound. It waits unseen until
// its fade-in comes and then rests face up.
class CardTemplate
{
public:
    static constexpr float CARD_SIDE = 2.5f;

    static Template Build();
    // The card's states: "Show", "Hide", "FadeIn", "FadeOut" and the unseen resting state it starts in.
    static std::shared_ptr<const AnimatorController> Animations();
    // The shipped sound in the asset folder, or the same sound made in code when it is missing.
    static std::shared_ptr<const AudioClip> FlipSound();
};

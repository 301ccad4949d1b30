#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

// The state machines of the tasks' own objects: the matching card and the memory list's score panel. Built on
// the engine's standard clips and state names.
class TaskAnimations
{
public:
    static constexpr float FLIP_SECONDS = 0.35f;

    // A card turning about its vertical axis: "Show" turns it face up, "Hide" face down, "FadeOut" removes it
    // face up. It rests face up.
    static std::shared_ptr<const AnimatorController> Card(float inFlipSeconds = FLIP_SECONDS);
    // A panel with "FadeIn" and "FadeOut" that stays shown through "FadeFalseWordsIn", and the part of it
    // that stays hidden until "FadeFalseWordsIn" fades it in (a follower of the panel's animator).
    static std::shared_ptr<const AnimatorController> ScorePanel(bool inStartVisible);
    static std::shared_ptr<const AnimatorController> FalseWords();
};

/*
 * Builds two controllers that differ in where they rest: the popup's returns to a visible idle
 * state by itself, while the bar's stays in the state last played.
 */
#include "TemplateAnimations.h"

#include "engine/anim/StandardAnimations.h"
#include "game/screens/PopupManager.h"

namespace
{
constexpr const char* IDLE = "Idle";
constexpr float BAR_SLIDE = 80.0f;
// The panel underneath takes its own fade to close once the closing delay is over.
constexpr float POPUP_HIDDEN_UNTIL =
    PopupManager::ANIMATION_FADEOUT_DURATION + StandardAnimations::FADE_SECONDS + 0.05f;
} // namespace

std::shared_ptr<const AnimatorController> TemplateAnimations::PopupClosing()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(IDLE, AnimationClip().Add(eAnimatedProperty::Alpha, AnimationCurve::Hold(1.0f)));
    // The ramp is over after FADE_SECONDS, but the longer clip length keeps alpha at 0 until the
    // panel underneath has closed. Without it the popup would return to Idle, and to full alpha,
    // while the panel was still fading.
    AnimationState& fadeOut = controller->AddState(
        StandardAnimations::FADE_OUT,
        AnimationClip()
            .Add(eAnimatedProperty::Alpha,
                 AnimationCurve::Ramp(1.0f, 0.0f, StandardAnimations::FADE_SECONDS, eEasing::EaseIn))
            .SetLength(POPUP_HIDDEN_UNTIL));
    // Moves on without a call from outside, leaving the popup visible for its next opening.
    fadeOut.Next = IDLE;
    controller->SetDefaultState(IDLE);
    return controller;
}

std::shared_ptr<const AnimatorController> TemplateAnimations::BarSlide()
{
    const float seconds = StandardAnimations::FADE_SECONDS;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(
        StandardAnimations::FADE_IN,
        AnimationClip()
            .Add(eAnimatedProperty::Alpha, AnimationCurve::Ramp(0.0f, 1.0f, seconds, eEasing::EaseOut))
            .Add(eAnimatedProperty::OffsetY,
                 AnimationCurve::Ramp(-BAR_SLIDE, 0.0f, seconds, eEasing::EaseOut)));
    controller->AddState(
        StandardAnimations::FADE_OUT,
        AnimationClip()
            .Add(eAnimatedProperty::Alpha, AnimationCurve::Ramp(1.0f, 0.0f, seconds, eEasing::EaseIn))
            .Add(eAnimatedProperty::OffsetY,
                 AnimationCurve::Ramp(0.0f, -BAR_SLIDE, seconds, eEasing::EaseIn)));
    // Starts at the end of the fade out: alpha 0 and 80 units above its place, with no slide on
    // creation.
    controller->SetDefaultState(StandardAnimations::FADE_OUT, 1.0f);
    return controller;
}

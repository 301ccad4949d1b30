/*
 * Puts together the animator controllers from clips keyed by shared state names. ScorePanel and
 * FalseWords define the same three states with different clips, so one state name played on both
 * moves the panel and its hidden part in step.
 */
#include "TaskAnimations.h"

#include "engine/anim/StandardAnimations.h"
#include "game/memorylist/UIPanelScore.h"

namespace
{
constexpr float FALSE_WORDS_SECONDS = 0.5f;
} // namespace

// Showing turns from 180 to 0 degrees and hiding runs the same way back, so 0 is face up.
std::shared_ptr<const AnimatorController> TaskAnimations::Card(float inFlipSeconds)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(
        StandardAnimations::SHOW,
        AnimationClip().Add(eAnimatedProperty::RotationY,
                            AnimationCurve::Ramp(180.0f, 0.0f, inFlipSeconds, eEasing::EaseInOut)));
    controller->AddState(
        StandardAnimations::HIDE,
        AnimationClip().Add(eAnimatedProperty::RotationY,
                            AnimationCurve::Ramp(0.0f, 180.0f, inFlipSeconds, eEasing::EaseInOut)));
    // Has no rotation track; the card only fades and shrinks to 80 percent of its size.
    controller->AddState(
        StandardAnimations::FADE_OUT,
        AnimationClip()
            .Add(eAnimatedProperty::Alpha,
                 AnimationCurve::Ramp(1.0f, 0.0f, StandardAnimations::FADE_SECONDS, eEasing::EaseIn))
            .Add(eAnimatedProperty::Scale,
                 AnimationCurve::Ramp(1.0f, 0.8f, StandardAnimations::FADE_SECONDS, eEasing::EaseIn)));
    // Starting at 1, the end of the clip, rests the card at 0 degrees without playing a flip
    // first.
    controller->SetDefaultState(StandardAnimations::SHOW, 1.0f);
    return controller;
}

std::shared_ptr<const AnimatorController> TaskAnimations::ScorePanel(bool inStartVisible)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(StandardAnimations::FADE_IN, StandardAnimations::FadeInClip());
    controller->AddState(StandardAnimations::FADE_OUT, StandardAnimations::FadeOutClip());
    // Holds the panel opaque, so it stays visible while the other controller fades its part in.
    controller->AddState(UIPanelScore::FALSEWORDS_FADEIN,
                         StandardAnimations::HoldClip(eAnimatedProperty::Alpha, 1.0f));
    // Either way the clip starts at its end, so no fade plays on creation.
    controller->SetDefaultState(inStartVisible ? StandardAnimations::FADE_IN : StandardAnimations::FADE_OUT,
                                1.0f);
    return controller;
}

std::shared_ptr<const AnimatorController> TaskAnimations::FalseWords()
{
    auto controller = std::make_shared<AnimatorController>();
    // Both panel fades keep this part at alpha 0; only the third state reveals it.
    controller->AddState(StandardAnimations::FADE_IN,
                         StandardAnimations::HoldClip(eAnimatedProperty::Alpha, 0.0f));
    controller->AddState(StandardAnimations::FADE_OUT,
                         StandardAnimations::HoldClip(eAnimatedProperty::Alpha, 0.0f));
    controller->AddState(
        UIPanelScore::FALSEWORDS_FADEIN,
        AnimationClip().Add(eAnimatedProperty::Alpha,
                            AnimationCurve::Ramp(0.0f, 1.0f, FALSE_WORDS_SECONDS, eEasing::EaseOut)));
    controller->SetDefaultState(StandardAnimations::FADE_IN);
    return controller;
}

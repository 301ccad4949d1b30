/*
 * Assembles ready-made controllers in code from short clips of ramps, holds and keyed curves. Each
 * controller gets its states first and then a default state that an animator shows as soon as it
 * receives the controller. Controls that should appear at rest start at normalized time 1 of a
 * ramp or in a state that holds one value.
 */
#include "StandardAnimations.h"

namespace
{
constexpr float FADE_SCALE = 0.96f;
constexpr float RING_PERIOD = 1.2f;
constexpr float RING_SCALE = 1.08f;
constexpr float RING_ALPHA = 0.65f;
constexpr float ZOOM_SECONDS = 0.3f;
constexpr float ZOOM_SCALE = 1.25f;

// The four channels share one duration and easing, so they move in step and the tint stays on the
// straight line between the two colours.
AnimationClip TintRamp(const Color& inFrom, const Color& inTo, float inSeconds)
{
    AnimationClip clip;
    clip.Add(eAnimatedProperty::TintR, AnimationCurve::Ramp(inFrom.R, inTo.R, inSeconds, eEasing::EaseInOut))
        .Add(eAnimatedProperty::TintG, AnimationCurve::Ramp(inFrom.G, inTo.G, inSeconds, eEasing::EaseInOut))
        .Add(eAnimatedProperty::TintB, AnimationCurve::Ramp(inFrom.B, inTo.B, inSeconds, eEasing::EaseInOut))
        .Add(eAnimatedProperty::TintA, AnimationCurve::Ramp(inFrom.A, inTo.A, inSeconds, eEasing::EaseInOut));
    return clip;
}
} // namespace

AnimationClip StandardAnimations::HoldClip(eAnimatedProperty inProperty, float inValue)
{
    return AnimationClip().Add(inProperty, AnimationCurve::Hold(inValue));
}

AnimationClip StandardAnimations::FadeInClip(float inSeconds)
{
    return AnimationClip()
        .Add(eAnimatedProperty::Alpha, AnimationCurve::Ramp(0.0f, 1.0f, inSeconds, eEasing::EaseOut))
        .Add(eAnimatedProperty::Scale, AnimationCurve::Ramp(FADE_SCALE, 1.0f, inSeconds, eEasing::EaseOut));
}

// Mirrors FadeInClip in values and easing: the fade in slows towards its end, the fade out starts
// slowly.
AnimationClip StandardAnimations::FadeOutClip(float inSeconds)
{
    return AnimationClip()
        .Add(eAnimatedProperty::Alpha, AnimationCurve::Ramp(1.0f, 0.0f, inSeconds, eEasing::EaseIn))
        .Add(eAnimatedProperty::Scale, AnimationCurve::Ramp(1.0f, FADE_SCALE, inSeconds, eEasing::EaseIn));
}

std::shared_ptr<const AnimatorController> StandardAnimations::Fade(bool inStartVisible, float inSeconds)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(FADE_IN, FadeInClip(inSeconds));
    controller->AddState(FADE_OUT, FadeOutClip(inSeconds));
    // Time 1 enters at the end of the ramp, so nothing animates on creation. Visible rests at
    // alpha 1 and scale 1, hidden at alpha 0 and scale 0.96.
    controller->SetDefaultState(inStartVisible ? FADE_IN : FADE_OUT, 1.0f);
    return controller;
}

// Uses the same state names and duration as ToggleKnob. A knob animator that follows the track's
// therefore finds each state it is sent and finishes together with it.
std::shared_ptr<const AnimatorController> StandardAnimations::ToggleTrack(const Color& inOff,
                                                                          const Color& inOn)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(TOGGLE_ON, TintRamp(inOff, inOn, TOGGLE_SECONDS));
    controller->AddState(TOGGLE_OFF, TintRamp(inOn, inOff, TOGGLE_SECONDS));
    controller->SetDefaultState(TOGGLE_OFF, 1.0f);
    return controller;
}

// With a travel of 20, on slides from 0 to 20 and off from 20 to 0. Both ramps start from a fixed
// end, not from where the knob is at that moment.
std::shared_ptr<const AnimatorController> StandardAnimations::ToggleKnob(float inTravel)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(TOGGLE_ON, AnimationClip().Add(eAnimatedProperty::OffsetX,
                                                        AnimationCurve::Ramp(0.0f, inTravel, TOGGLE_SECONDS,
                                                                             eEasing::EaseInOut)));
    controller->AddState(TOGGLE_OFF, AnimationClip().Add(eAnimatedProperty::OffsetX,
                                                         AnimationCurve::Ramp(inTravel, 0.0f, TOGGLE_SECONDS,
                                                                              eEasing::EaseInOut)));
    controller->SetDefaultState(TOGGLE_OFF, 1.0f);
    return controller;
}

std::shared_ptr<const AnimatorController> StandardAnimations::Ring()
{
    // The peak lies at 0.6 s of the 1.2 s period, with scale 1.08 and alpha 0.65. First and last
    // keys are equal, so the loop wraps without a jump.
    const float half = RING_PERIOD * 0.5f;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(
        LOOP,
        AnimationClip(true)
            .Add(eAnimatedProperty::Scale,
                 AnimationCurve({{0.0f, 1.0f}, {half, RING_SCALE}, {RING_PERIOD, 1.0f}}, eEasing::EaseInOut))
            .Add(
                eAnimatedProperty::Alpha,
                AnimationCurve({{0.0f, 1.0f}, {half, RING_ALPHA}, {RING_PERIOD, 1.0f}}, eEasing::EaseInOut)));
    controller->AddState(IDLE, HoldClip(eAnimatedProperty::Scale, 1.0f));
    controller->SetDefaultState(IDLE);
    return controller;
}

std::shared_ptr<const AnimatorController> StandardAnimations::Zoom()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(IDLE, HoldClip(eAnimatedProperty::Scale, 1.0f));
    // Idle is added before this reference is taken, because a later AddState could move the states
    // and leave it dangling. The keys rise to 1.25 by 0.12 s and return to 1 at 0.3 s, so the
    // swell is quicker than the return.
    AnimationState& zoom = controller->AddState(
        ZOOM, AnimationClip().Add(
                  eAnimatedProperty::Scale,
                  AnimationCurve({{0.0f, 1.0f}, {ZOOM_SECONDS * 0.4f, ZOOM_SCALE}, {ZOOM_SECONDS, 1.0f}},
                                 eEasing::EaseInOut)));
    // The blend time stays 0, so Idle cuts in at once; both sides have scale 1 there, so the
    // change does not show.
    zoom.Next = IDLE;
    controller->SetDefaultState(IDLE);
    return controller;
}

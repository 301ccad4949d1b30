#pragma once

#include "AnimatorController.h"

#include "engine/render/Color.h"

#include <memory>

// The state names the game plays and ready-made state machines of plain controls (fades, switches, rings,
// labels), for the builders of scenes and templates; the tasks' own state machines live with their
// templates. Every builder returns a new controller; share one between many animators where they look alike.
class StandardAnimations
{
public:
    static constexpr const char* FADE_IN = "FadeIn";
    static constexpr const char* FADE_OUT = "FadeOut";
    static constexpr const char* TOGGLE_ON = "ToggleOn";
    static constexpr const char* TOGGLE_OFF = "ToggleOff";
    static constexpr const char* SHOW = "Show";
    static constexpr const char* HIDE = "Hide";
    static constexpr const char* LOOP = "Loop";
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* ZOOM = "Zoom";

    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float TOGGLE_SECONDS = 0.15f;

    // Alpha 0 to 1 with a slight grow ("FadeIn"), and back ("FadeOut").
    static AnimationClip FadeInClip(float inSeconds = FADE_SECONDS);
    static AnimationClip FadeOutClip(float inSeconds = FADE_SECONDS);
    // One property held at one value, for a state that only rests.
    static AnimationClip HoldClip(eAnimatedProperty inProperty, float inValue);

    // "FadeIn" and "FadeOut"; rests at the end of one of them, shown or hidden.
    static std::shared_ptr<const AnimatorController> Fade(bool inStartVisible,
                                                          float inSeconds = FADE_SECONDS);
    // A switch's two parts: the track's colour and the knob's slide by inTravel (the knob's animator follows
    // the track's). Both rest off.
    static std::shared_ptr<const AnimatorController> ToggleTrack(const Color& inOff, const Color& inOn);
    static std::shared_ptr<const AnimatorController> ToggleKnob(float inTravel);
    // A ring that breathes while its button is focused ("Loop") and rests still ("Idle").
    static std::shared_ptr<const AnimatorController> Ring();
    // A label that swells once when its value changes ("Zoom"), then rests ("Idle").
    static std::shared_ptr<const AnimatorController> Zoom();
};

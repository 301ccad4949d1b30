#pragma once

#include "AnimatorController.h"

#include "engine/render/Color.h"

#include <memory>

// The state names the game plays and ready-made state machines that have them, for the builders of scenes and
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
    static constexpr const char* FADE_FALSE_WORDS_IN = "FadeFalseWordsIn";

    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float FLIP_SECONDS = 0.35f;
    static constexpr float TOGGLE_SECONDS = 0.15f;

    // Alpha 0 to 1 with a slight grow ("FadeIn"), and back ("FadeOut").
    static AnimationClip FadeInClip(float inSeconds = FADE_SECONDS);
    static AnimationClip FadeOutClip(float inSeconds = FADE_SECONDS);

    // "FadeIn" and "FadeOut"; rests at the end of one of them, shown or hidden.
    static std::shared_ptr<const AnimatorController> Fade(bool inStartVisible,
                                                          float inSeconds = FADE_SECONDS);
    // A card turning about its vertical axis: "Show" turns it face up, "Hide" face down, "FadeOut" removes it
    // face up. It rests face up.
    static std::shared_ptr<const AnimatorController> Card(float inFlipSeconds = FLIP_SECONDS);
    // A switch's two parts: the track's colour and the knob's slide by inTravel (the knob's animator follows
    // the track's). Both rest off.
    static std::shared_ptr<const AnimatorController> ToggleTrack(const Color& inOff, const Color& inOn);
    static std::shared_ptr<const AnimatorController> ToggleKnob(float inTravel);
    // A ring that breathes while its button is focused ("Loop") and rests still ("Idle").
    static std::shared_ptr<const AnimatorController> Ring();
    // A label that swells once when its value changes ("Zoom"), then rests ("Idle").
    static std::shared_ptr<const AnimatorController> Zoom();
    // A panel with "FadeIn" and "FadeOut" that stays shown through "FadeFalseWordsIn", and the part of it
    // that stays hidden until "FadeFalseWordsIn" fades it in (a follower of the panel's animator).
    static std::shared_ptr<const AnimatorController> ScorePanel(bool inStartVisible);
    static std::shared_ptr<const AnimatorController> FalseWords();
};

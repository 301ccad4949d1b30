#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

// Plays the states of the animator on its own object by name, blending into them unless told to jump.
class ObjectAnimator : public Component
{
public:
    static constexpr float CROSS_FADE_DURATION = 0.25f;

    // Blends into the state over CROSS_FADE_DURATION seconds, or switches to it at once without cross-fading.
    void PlayAnimation(const std::string& inAnimationName);
    // "FadeIn" or "FadeOut", only while the object is active in the hierarchy; otherwise the fade is missed.
    void FadeIn();
    void FadeOut();
    // Shown at once, at the end of "FadeIn", for what must not move while it is looked at.
    void ShowAtOnce();

    bool CrossFadeAnimation() const { return _crossFadeAnimation; }
    void SetCrossFadeAnimation(bool inCrossFade) { _crossFadeAnimation = inCrossFade; }

protected:
    void Awake() override;

private:
    bool _crossFadeAnimation = true;
    Handle<Animator> _animator;
};

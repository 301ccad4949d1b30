#pragma once

#include "AnimationClip.h"

#include <string>
#include <vector>

// A named state of an animator: its clip, and optionally the state that follows when a clip that does not
// loop has ended (reached by a cross-fade of NextBlendSeconds).
struct AnimationState
{
    std::string Name;
    AnimationClip Clip;
    std::string Next;
    float NextBlendSeconds = 0.0f;
};

// The states of an animation state machine, shared read-only by every animator that uses it.
class AnimatorController
{
public:
    // Adds a state, or replaces the state of the same name.
    AnimationState& AddState(std::string inName, AnimationClip inClip);
    const AnimationState* Find(const std::string& inName) const;
    const std::vector<AnimationState>& States() const { return _states; }

    // The state an animator enters when given this controller, at a normalized time (0 start, 1 end: the
    // resting pose of a state that does not loop). No default state: the resting values until a Play.
    void SetDefaultState(std::string inName, float inNormalizedTime = 0.0f);
    const std::string& DefaultState() const { return _defaultState; }
    float DefaultNormalizedTime() const { return _defaultNormalizedTime; }

private:
    std::vector<AnimationState> _states;
    std::string _defaultState;
    float _defaultNormalizedTime = 0.0f;
};

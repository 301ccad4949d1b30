/*
 * Stores states in a vector and finds them by a linear search on their unique names.
 */
#include "AnimatorController.h"

#include <algorithm>
#include <utility>

// Replacing a clip keeps the state's Next and NextBlendSeconds. The returned reference, like a
// pointer from Find, may dangle after another AddState, because the vector can reallocate.
AnimationState& AnimatorController::AddState(std::string inName, AnimationClip inClip)
{
    for (AnimationState& state : _states)
    {
        if (state.Name == inName)
        {
            state.Clip = std::move(inClip);
            return state;
        }
    }
    _states.push_back({std::move(inName), std::move(inClip), {}, 0.0f});
    return _states.back();
}

const AnimationState* AnimatorController::Find(const std::string& inName) const
{
    const auto found = std::find_if(_states.begin(), _states.end(),
                                    [&](const AnimationState& inState) { return inState.Name == inName; });
    return found == _states.end() ? nullptr : &*found;
}

void AnimatorController::SetDefaultState(std::string inName, float inNormalizedTime)
{
    _defaultState = std::move(inName);
    _defaultNormalizedTime = std::clamp(inNormalizedTime, 0.0f, 1.0f);
}

/*
 * Runs a state machine over time and turns it into one set of animated values per frame. State
 * changes go through Enter, which sets up the current playback and the source of a blend. Advance
 * moves the clocks, lets finished states hand over to their successors and then has Evaluate
 * rebuild the values that readers see. The playbacks hold plain pointers into the controller's
 * states, so the shared controller must outlive them.
 */
#include "Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace
{
const std::string NO_STATE;
// A chain of zero-length states that name each other must not spin forever in one frame.
constexpr int MAX_NEXT_STATES_PER_ADVANCE = 8;
} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> inController)
{
    _controller = std::move(inController);
    // The old playbacks point into the states of the controller just released, so both are cleared
    // before anything samples them.
    _current = {};
    _previous = {};
    _blendSeconds = 0.0f;
    _blendElapsed = 0.0f;
    if (_controller)
    {
        if (const AnimationState* state = _controller->Find(_controller->DefaultState()))
        {
            // Turns the normalized time into seconds: 1 on a clip of 0.35 s enters at 0.35 s, the
            // end pose.
            Enter(*state, _controller->DefaultNormalizedTime() * state->Clip.Length(), 0.0f);
            return;
        }
    }
    Evaluate();
}

void Animator::Play(const std::string& inState, float inNormalizedTime)
{
    if (const AnimationState* state = FindOrWarn(inState))
    {
        Enter(*state, std::clamp(inNormalizedTime, 0.0f, 1.0f) * state->Clip.Length(), 0.0f);
    }
    // Followers get the call even when this animator lacks the state. Asking HasState first keeps
    // a follower without it from logging a warning.
    for (const Handle<Animator>& follower : _followers)
    {
        if (follower && follower->HasState(inState))
        {
            follower->Play(inState, inNormalizedTime);
        }
    }
}

void Animator::CrossFade(const std::string& inState, float inSeconds)
{
    if (const AnimationState* state = FindOrWarn(inState))
    {
        Enter(*state, 0.0f, inSeconds);
    }
    for (const Handle<Animator>& follower : _followers)
    {
        if (follower && follower->HasState(inState))
        {
            follower->CrossFade(inState, inSeconds);
        }
    }
}

bool Animator::HasState(const std::string& inState) const
{
    return _controller && _controller->Find(inState) != nullptr;
}

const std::string& Animator::CurrentStateName() const
{
    return _current.State != nullptr ? _current.State->Name : NO_STATE;
}

void Animator::AddFollower(Animator* inFollower)
{
    if (inFollower != nullptr && inFollower != this)
    {
        _followers.emplace_back(inFollower);
    }
}

void Animator::Update()
{
    Advance(_updateMode == eAnimatorUpdateMode::RealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Advance(float inSeconds)
{
    // A negative step counts as zero, so time does not run backwards.
    const float step = std::max(0.0f, inSeconds);
    _current.Time += step;
    if (IsInTransition())
    {
        _previous.Time += step;
        _blendElapsed += step;
        if (_blendElapsed >= _blendSeconds)
        {
            // Zero seconds is what marks "no transition". Clearing it before FollowNextStates lets
            // a state entered there blend from the playing state, not from a frozen pose.
            _blendSeconds = 0.0f;
            _previous = {};
        }
    }
    FollowNextStates();
    Evaluate();
}

const AnimationState* Animator::FindOrWarn(const std::string& inState) const
{
    const AnimationState* state = _controller ? _controller->Find(inState) : nullptr;
    if (state == nullptr)
    {
        Log::Warning("Animator on '" + GetGameObject().Path() + "' has no state named '" + inState + "'");
    }
    return state;
}

void Animator::Enter(const AnimationState& inState, float inTime, float inBlendSeconds)
{
    if (inBlendSeconds > 0.0f)
    {
        // An interrupted blend mixes two sources, but only one can be kept, so the last computed
        // values are frozen instead. The null State in _previous tells Evaluate to use that pose.
        if (IsInTransition() || _current.State == nullptr)
        {
            _previousPose = _values;
            _previous = {};
        }
        else
        {
            _previous = _current;
        }
        _blendSeconds = inBlendSeconds;
        _blendElapsed = 0.0f;
    }
    else
    {
        _previous = {};
        _blendSeconds = 0.0f;
    }
    _current = {&inState, inTime};
    Evaluate();
}

void Animator::FollowNextStates()
{
    // One long step may pass through several short states, so the loop hands on the leftover time
    // until a state can absorb it or the cap is reached.
    for (int hop = 0; hop < MAX_NEXT_STATES_PER_ADVANCE && _current.State != nullptr; ++hop)
    {
        const AnimationState& state = *_current.State;
        const float length = state.Clip.Length();
        if (state.Clip.Loop() || state.Next.empty() || _current.Time < length)
        {
            return;
        }
        const AnimationState* next = _controller->Find(state.Next);
        if (next == nullptr)
        {
            return;
        }
        // A clip of 0.3 s at time 0.35 leaves 0.05 s, where the next state begins.
        const float overshoot = _current.Time - length;
        // Enter may freeze _values as the blend source, so they must first match the clocks
        // Advance has just moved.
        Evaluate();
        Enter(*next, 0.0f, state.NextBlendSeconds);
        // The time past the end of the finished state belongs to the next one (and to the blend).
        _current.Time = overshoot;
        if (IsInTransition())
        {
            // With a blend of 0.2 s and 0.05 s left over, the blend starts a quarter done.
            _blendElapsed = overshoot;
        }
    }
}

AnimatedValues Animator::Sample(const Playback& inPlayback) const
{
    return inPlayback.State != nullptr ? inPlayback.State->Clip.Sample(inPlayback.Time) : AnimatedValues{};
}

void Animator::Evaluate()
{
    AnimatedValues target = Sample(_current);
    if (IsInTransition())
    {
        const AnimatedValues from = _previous.State != nullptr ? Sample(_previous) : _previousPose;
        // IsInTransition guarantees a divisor above zero. The clamp covers leftover time longer
        // than the whole blend.
        target = AnimatedValues::Lerp(from, target, std::clamp(_blendElapsed / _blendSeconds, 0.0f, 1.0f));
    }
    _values = target;
}

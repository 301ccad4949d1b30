#pragma once

#include "AnimatedValues.h"
#include "AnimatorController.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

enum class eAnimatorUpdateMode
{
    // Scaled frame time: the animation holds while the game is paused.
    GameTime,
    // Unscaled frame time, for screens that animate during a pause (notifications, loading).
    RealTime
};

// An animation state machine on a scene object. Play jumps to a state; CrossFade blends from the pose shown
// now into the state over a fixed number of seconds while both keep playing. A state name the controller
// lacks is logged and changes nothing. The drawing passes read Current() each frame; the animator advances in
// Update, so it holds while its object is inactive and goes on from where it was when the object is activated
// again.
class Animator : public Component
{
public:
    // Enters the controller's default state, or shows the resting values when it has none.
    void SetController(std::shared_ptr<const AnimatorController> inController);
    const AnimatorController* Controller() const { return _controller.get(); }

    void SetUpdateMode(eAnimatorUpdateMode inMode) { _updateMode = inMode; }
    eAnimatorUpdateMode UpdateMode() const { return _updateMode; }

    // Starts the state at a normalized time (0 start, 1 end); playing the current state again restarts it.
    void Play(const std::string& inState, float inNormalizedTime = 0.0f);
    // Blends into the state, started from its beginning, over inSeconds; 0 or less is Play. A cross-fade that
    // interrupts another starts from the blended pose of that moment.
    void CrossFade(const std::string& inState, float inSeconds);

    bool HasState(const std::string& inState) const;
    // Empty while no state plays.
    const std::string& CurrentStateName() const;
    // Seconds since the current state started (not wrapped for looping states).
    float CurrentStateTime() const { return _current.Time; }
    bool IsInTransition() const { return _blendSeconds > 0.0f; }

    const AnimatedValues& Current() const { return _values; }

    // Animators (on child objects, for example a toggle's knob) that receive every Play and CrossFade of this
    // one for the states their own controllers have, so one call drives several parts of a control.
    void AddFollower(Animator* inFollower);

    // Moves time on by inSeconds; Update calls it with the frame time of the update mode.
    void Advance(float inSeconds);

protected:
    void Update() override;

private:
    struct Playback
    {
        const AnimationState* State = nullptr;
        float Time = 0.0f;
    };

    const AnimationState* FindOrWarn(const std::string& inState) const;
    void Enter(const AnimationState& inState, float inTime, float inBlendSeconds);
    void FollowNextStates();
    AnimatedValues Sample(const Playback& inPlayback) const;
    void Evaluate();

    std::shared_ptr<const AnimatorController> _controller;
    eAnimatorUpdateMode _updateMode = eAnimatorUpdateMode::GameTime;
    Playback _current;
    // The source of a running cross-fade: a state still playing, or a frozen pose when State is null.
    Playback _previous;
    AnimatedValues _previousPose;
    float _blendSeconds = 0.0f;
    float _blendElapsed = 0.0f;
    AnimatedValues _values;
    std::vector<Handle<Animator>> _followers;
};

/*
 * Drives Animator components on a live scene, frame by frame, and compares the pose they show with
 * values worked out by hand. The fixture builds one controller of simple ramps, and a test plays
 * or cross-fades its states, advances time with RunSeconds and reads Current(). Steps are 0.0625
 * seconds, so 0.25 seconds is exactly four frames. The last part runs the ready-made
 * StandardAnimations sets through the check shared in StateMachineSets.
 */
#include "tests/engine/anim/StateMachineSets.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>

namespace
{
// A clip with one animated property; the others stay at rest, so a test can tell which state
// contributes to a blended pose.
AnimationClip Ramp(eAnimatedProperty inProperty, float inFrom, float inTo, float inSeconds)
{
    return AnimationClip().Add(inProperty, AnimationCurve::Ramp(inFrom, inTo, inSeconds));
}

class AnimatorTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base has to be set up first, since the objects below are created in its scene.
        EngineTest::SetUp();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Grow", Ramp(eAnimatedProperty::Scale, 1.0f, 3.0f, 1.0f));
        controller->AddState("Slide", Ramp(eAnimatedProperty::OffsetX, 0.0f, 100.0f, 1.0f));
        // Opaque and Clear hold alpha at 1 and 0 for their whole length, so during a fade from one
        // to the other the alpha shown is simply the weight of Opaque.
        controller->AddState("Opaque", Ramp(eAnimatedProperty::Alpha, 1.0f, 1.0f, 2.0f));
        controller->AddState("Clear", Ramp(eAnimatedProperty::Alpha, 0.0f, 0.0f, 2.0f));
        AnimationState& pulse =
            controller->AddState("Pulse", Ramp(eAnimatedProperty::Alpha, 0.0f, 1.0f, 0.25f));
        // Pulse is the only state here with a successor; the others hold their end when they run
        // out.
        pulse.Next = "Slide";
        // States are edited through the local non-const pointer. From here on the controller is
        // shared as const, also between two animators in the pause test.
        _controller = controller;
        _object = TheScene().CreateObject("Panel");
        _animator = _object->AddComponent<Animator>();
        _animator->SetController(_controller);
    }

    std::shared_ptr<const AnimatorController> _controller;
    // Plain pointers to what the scene created; the fixture does not delete them.
    GameObject* _object = nullptr;
    Animator* _animator = nullptr;
};

TEST_F(AnimatorTest, PlayJumpsToTheStateAndAdvancesWithTheFrames)
{
    // Setting a controller without a default state enters none: the name is empty and the pose is
    // the resting one.
    EXPECT_EQ(_animator->CurrentStateName(), "");
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 1.0f);

    _animator->Play("Grow");
    EXPECT_EQ(_animator->CurrentStateName(), "Grow");
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 1.0f);
    RunSeconds(0.25f);
    // A quarter of the way from 1 to 3 is 1.5. One more second passes the clip's end, and the
    // scale stays at 3.
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 1.5f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 3.0f);

    // Playing the same state again restarts it; a normalized start time skips into it.
    _animator->Play("Grow");
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 1.0f);
    _animator->Play("Grow", 0.5f);
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 2.0f);
    EXPECT_FALSE(_animator->IsInTransition());
}

// Both clips last 2 seconds, but the 0.5 is in seconds: after 0.25 the weights are equal and alpha
// is 0.5. Taken as a share of the clip, the fade would last 1 second and alpha would still be
// 0.75.
TEST_F(AnimatorTest, CrossFadeBlendsOverFixedSecondsWhateverTheClipLength)
{
    _animator->Play("Opaque");
    _animator->CrossFade("Clear", 0.5f);
    EXPECT_TRUE(_animator->IsInTransition());
    // At the start of a fade the new state has no weight yet, so the pose does not jump.
    EXPECT_FLOAT_EQ(_animator->Current().Alpha, 1.0f);
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(_animator->Current().Alpha, 0.5f);
    RunSeconds(0.25f);
    EXPECT_FALSE(_animator->IsInTransition());
    EXPECT_FLOAT_EQ(_animator->Current().Alpha, 0.0f);
    EXPECT_EQ(_animator->CurrentStateName(), "Clear");
}

TEST_F(AnimatorTest, TheStateFadedFromKeepsPlayingDuringTheBlend)
{
    _animator->Play("Slide");
    RunSeconds(0.5f);
    _animator->CrossFade("Grow", 0.5f);
    RunSeconds(0.25f);
    // Slide has reached 75 and weighs one half; Grow has no offset.
    EXPECT_FLOAT_EQ(_animator->Current().PositionOffset.x, 37.5f);
    // Grow has run for 0.25 seconds and reached 1.5; mixed half and half with Slide's resting
    // scale of 1, that is 1.25.
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 1.25f);
}

// The interrupting fade starts from the mixed pose on screen, an offset of 37.5 and a scale of
// 1.25, and that pose stands still while it fades out. Halfway through, the offset is therefore
// 18.75. Had the first fade run on underneath, Slide would be at 87.5 with a weight of a quarter,
// and the offset would be about 10.9.
TEST_F(AnimatorTest, ACrossFadeThatInterruptsAnotherStartsFromThePoseShown)
{
    _animator->Play("Slide");
    RunSeconds(0.5f);
    _animator->CrossFade("Grow", 0.5f);
    RunSeconds(0.25f);
    const AnimatedValues before = _animator->Current();
    _animator->CrossFade("Clear", 0.25f);
    EXPECT_FLOAT_EQ(_animator->Current().PositionOffset.x, before.PositionOffset.x);
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, before.Scale.x);
    RunSeconds(0.125f);
    EXPECT_FLOAT_EQ(_animator->Current().PositionOffset.x, before.PositionOffset.x * 0.5f);
    EXPECT_FLOAT_EQ(_animator->Current().Alpha, 0.5f);
}

TEST_F(AnimatorTest, CrossFadeOfZeroSecondsIsAJump)
{
    _animator->Play("Opaque");
    // No frame is run after this call: the target pose has to show at once, with no transition
    // left open.
    _animator->CrossFade("Clear", 0.0f);
    EXPECT_FALSE(_animator->IsInTransition());
    EXPECT_FLOAT_EQ(_animator->Current().Alpha, 0.0f);
}

// Both animators play the same state from the shared controller, so only the update mode can make
// them differ. At scale 0 game time stands still while real time covers 0.5 seconds and reaches 2.
// At scale 0.5 the next 0.5 seconds add 0.25 to game time, giving 1.5, and complete the real-time
// clip at 3.
TEST_F(AnimatorTest, GameTimeHoldsWhilePausedAndRealTimeGoesOn)
{
    Animator* realTime = TheScene().CreateObject("Notification")->AddComponent<Animator>();
    realTime->SetController(_controller);
    realTime->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    _animator->Play("Grow");
    realTime->Play("Grow");

    Time::SetTimeScale(0.0f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 1.0f);
    EXPECT_FLOAT_EQ(realTime->Current().Scale.x, 2.0f);

    Time::SetTimeScale(0.5f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 1.5f);
    EXPECT_FLOAT_EQ(realTime->Current().Scale.x, 3.0f);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing)
{
    _animator->Play("Grow", 0.5f);
    // Capturing starts after the valid Play, so the warning can only come from the two calls
    // below.
    LogCapture log;
    _animator->Play("Missing");
    _animator->CrossFade("Missing", 0.25f);
    EXPECT_EQ(_animator->CurrentStateName(), "Grow");
    EXPECT_FALSE(_animator->IsInTransition());
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 2.0f);
    EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Animator on 'Panel' has no state named 'Missing'"));
}

// Pulse lasts exactly four frames, so no time is left over and Slide starts at 0; half a second
// later it is at 50. The switch needs no call from the test, only the Next name.
TEST_F(AnimatorTest, AFinishedStateMovesOnToItsNextStateCarryingTheSpareTime)
{
    _animator->Play("Pulse");
    RunSeconds(0.25f);
    // The frame that ends Pulse starts Slide.
    EXPECT_EQ(_animator->CurrentStateName(), "Slide");
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(_animator->Current().PositionOffset.x, 50.0f);
}

TEST_F(AnimatorTest, AnInactiveObjectHoldsItsAnimation)
{
    _animator->Play("Grow");
    RunSeconds(0.25f);
    _object->SetActive(false);
    RunSeconds(0.5f);
    // The clock stops at 0.25 seconds instead of restarting or catching up: the 0.5 seconds spent
    // inactive are not counted, and 0.25 more lead to 2.
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 1.5f);
    _object->SetActive(true);
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(_animator->Current().Scale.x, 2.0f);
}

// Play and CrossFade on the leader are passed to its followers. A follower that lacks the state
// keeps what it has, and unlike a direct call this logs no warning, because a follower's
// controller may hold just some of the leader's states.
TEST_F(AnimatorTest, FollowersTakeTheStatesTheyHave)
{
    auto knobStates = std::make_shared<AnimatorController>();
    knobStates->AddState("Slide", Ramp(eAnimatedProperty::OffsetX, 0.0f, 40.0f, 1.0f));
    GameObject* knob = TheScene().CreateObject("Knob", _object);
    Animator* follower = knob->AddComponent<Animator>();
    follower->SetController(knobStates);
    _animator->AddFollower(follower);

    LogCapture log;
    _animator->Play("Grow");
    EXPECT_EQ(follower->CurrentStateName(), "");
    _animator->CrossFade("Slide", 0.5f);
    EXPECT_EQ(follower->CurrentStateName(), "Slide");
    EXPECT_TRUE(follower->IsInTransition());
    EXPECT_TRUE(log.Lines().empty());

    TheScene().Destroy(knob);
    // A frame passes so that the destroyed knob is gone before the leader plays again; Play then
    // has to cope with a follower that no longer exists.
    HeadlessDriver::Step(ANIMATION_FRAME);
    _animator->Play("Slide");
    EXPECT_EQ(_animator->CurrentStateName(), "Slide");
}

TEST_F(AnimatorTest, ADefaultStateIsEnteredAtItsNormalizedTime)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hidden", Ramp(eAnimatedProperty::Alpha, 1.0f, 0.0f, 0.5f));
    controller->SetDefaultState("Hidden", 1.0f);
    // The default state is entered within this call, with no frame in between. Time 1 is the end
    // of the ramp, so alpha is 0; entered at the start it would be 1.
    _animator->SetController(controller);
    EXPECT_EQ(_animator->CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(_animator->Current().Alpha, 0.0f);
}

// Gives the shared check a suite name of its own, to which the test and the cases below are bound.
class StandardSets : public StateMachineSets
{
};

TEST_P(StandardSets, HaveTheNamedStatesAndRestWhereTheGameExpects)
{
    ExpectNamedStatesAndRest();
}

// Each builder has to be a lambda without captures, since the case stores it as a plain function
// pointer. The last function names the tests after Set, so these names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Builders, StandardSets,
    ::testing::Values(
        StateMachineCase{"HiddenPanel",
                         [] { return StandardAnimations::Fade(false); },
                         {"FadeIn", "FadeOut"},
                         "FadeOut",
                         0.0f,
                         0.0f,
                         0.0f},
        StateMachineCase{"ShownPanel",
                         [] { return StandardAnimations::Fade(true); },
                         {"FadeIn", "FadeOut"},
                         "FadeIn",
                         1.0f,
                         0.0f,
                         0.0f},
        StateMachineCase{"Knob",
                         [] { return StandardAnimations::ToggleKnob(60.0f); },
                         {"ToggleOn", "ToggleOff"},
                         "ToggleOff",
                         1.0f,
                         0.0f,
                         0.0f},
        StateMachineCase{"Track",
                         [] {
                             // The colours do not affect the result: the check compares alpha,
                             // offset and turn, not tint.
                             return StandardAnimations::ToggleTrack(Color{0.5f, 0.5f, 0.5f, 1.0f}, Color{});
                         },
                         {"ToggleOn", "ToggleOff"},
                         "ToggleOff",
                         1.0f,
                         0.0f,
                         0.0f},
        StateMachineCase{
            "Ring", [] { return StandardAnimations::Ring(); }, {"Loop", "Idle"}, "Idle", 1.0f, 0.0f, 0.0f},
        StateMachineCase{
            "Zoom", [] { return StandardAnimations::Zoom(); }, {"Zoom", "Idle"}, "Idle", 1.0f, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<StateMachineCase>& inInfo) { return std::string(inInfo.param.Set); });
} // namespace

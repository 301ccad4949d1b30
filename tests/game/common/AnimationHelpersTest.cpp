/*
 * Checks the fade and delay helpers by stepping a headless scene in frames of a millisecond and
 * reading animator states as time passes. The fixture supplies a component to run routines on, a
 * builder for objects that can fade, and a loop that steps real time and can sample after each
 * frame. Routines are started on that component, or by a sequence on itself, and do their first
 * work inside the starting call, so several checks come before any frame. Two parameterised
 * fixtures repeat a test under different time scales to tell real time from game time.
 */
#include "tests/engine/core/EngineTestFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "game/common/AnimationUtils.h"
#include "game/common/Constants.h"
#include "game/common/DelayUtils.h"
#include "game/common/ObjectAnimator.h"
#include "game/common/UIAnimatorSequence.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Short frames keep the times a routine resumes at close to the times it asked for.
constexpr float FRAME = 0.001f;

// An empty component, present so that the tests have something to start routines on and to
// deactivate or destroy under them.
class Host : public Component
{
};

class AnimationHelpersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        _host = TheScene().CreateObject("Host")->AddComponent<Host>();
    }

    // An object with an animator that rests hidden (or shown) and an ObjectAnimator, or with neither.
    GameObject* Fadeable(const std::string& inName, bool inWithAnimator = true, bool inStartVisible = false)
    {
        GameObject* object = TheScene().CreateObject(inName);
        if (inWithAnimator)
        {
            object->AddComponent<Animator>()->SetController(StandardAnimations::Fade(inStartVisible));
            object->AddComponent<ObjectAnimator>();
        }
        return object;
    }

    static std::string StateOf(GameObject* inObject)
    {
        return inObject->GetComponent<Animator>()->CurrentStateName();
    }

    // Steps frames for inSeconds of real time, calling inCheck after each with the real time reached.
    void RunFor(float inSeconds, const std::function<void(double)>& inCheck = {})
    {
        // Half a frame is taken off so that rounding in the summed clock cannot add or drop a
        // step. For 0.2 s from 0 the end is 0.1995: after 199 steps the clock reads 0.199 and the
        // loop goes on, and step 200 ends it at 0.2.
        const double end = Time::UnscaledTimeSinceStart() + inSeconds - FRAME * 0.5f;
        while (Time::UnscaledTimeSinceStart() < end)
        {
            HeadlessDriver::Step(FRAME);
            if (inCheck)
            {
                inCheck(Time::UnscaledTimeSinceStart());
            }
        }
    }

    // Belongs to the scene, so tests must not delete it; SetUp makes a new one for each test.
    Host* _host = nullptr;
};

TEST_F(AnimationHelpersTest, PlayAnimationBlendsForAQuarterSecondOrJumps)
{
    GameObject* panel = Fadeable("Panel");
    ObjectAnimator* animator = panel->GetComponent<ObjectAnimator>();
    Animator* machine = panel->GetComponent<Animator>();

    animator->PlayAnimation(Constants::ANIMATOR_FADEIN);
    EXPECT_TRUE(machine->IsInTransition());
    // The blend lasts 0.25 s, so it is sampled on both sides of its end: still running at 0.2 s,
    // over at 0.26 s.
    RunFor(0.2f);
    EXPECT_TRUE(machine->IsInTransition());
    RunFor(0.06f);
    EXPECT_FALSE(machine->IsInTransition());

    animator->SetCrossFadeAnimation(false);
    animator->PlayAnimation(Constants::ANIMATOR_FADEOUT);
    EXPECT_FALSE(machine->IsInTransition());
    EXPECT_EQ(machine->CurrentStateName(), "FadeOut");
    // Alpha is still 1 because the jump enters FadeOut at its first moment, before any frame has
    // lowered it.
    EXPECT_FLOAT_EQ(machine->Current().Alpha, 1.0f);
}

TEST_F(AnimationHelpersTest, FadesOnAnInactiveObjectAreMissed)
{
    GameObject* parent = TheScene().CreateObject("Parent");
    GameObject* panel = Fadeable("Panel");
    // Only the parent is switched off. The panel's own flag is untouched, so this covers
    // inactivity that comes from higher up.
    panel->SetParent(parent);
    parent->SetActive(false);
    panel->GetComponent<ObjectAnimator>()->FadeIn();
    EXPECT_EQ(StateOf(panel), "FadeOut");
    parent->SetActive(true);
    // The missed fade is not played later.
    RunFor(0.5f);
    EXPECT_EQ(StateOf(panel), "FadeOut");
    panel->GetComponent<ObjectAnimator>()->FadeIn();
    EXPECT_EQ(StateOf(panel), "FadeIn");
}

TEST_F(AnimationHelpersTest, AnObjectAnimatorWithoutAnAnimatorReportsItAndDoesNothing)
{
    // Capture has to start before the component is added, because the error is expected from the
    // adding itself.
    LogCapture log;
    GameObject* lonely = TheScene().CreateObject("Lonely");
    ObjectAnimator* animator = lonely->AddComponent<ObjectAnimator>();
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_animator is not assigned!"));
    // Nothing is asserted after these two calls; they pass by returning normally with no animator
    // to drive.
    animator->FadeIn();
    animator->PlayAnimation("Zoom");

    // An animator added later on the live object is used from then on.
    lonely->AddComponent<Animator>()->SetController(StandardAnimations::Zoom());
    animator->PlayAnimation("Zoom");
    EXPECT_EQ(StateOf(lonely), "Zoom");
}

// The parameter is the time scale the whole fade runs under.
class SequentialFade : public AnimationHelpersTest, public ::testing::WithParamInterface<float>
{
};

// A fades at 0 s, D at 0.2 s and the callback comes at 0.3 s. With equal waits of 0.1 s that is
// two waits before D and one after it, so just one of B and C costs a wait and the destroyed
// object costs none.
TEST_P(SequentialFade, SkipsGoneObjectsWaitsForTheOthersAndFinishesAfterTheLastWait)
{
    Time::SetTimeScale(GetParam());
    GameObject* a = Fadeable("A");
    GameObject* b = Fadeable("B");
    b->SetActive(false);
    GameObject* c = Fadeable("C", false);
    GameObject* d = Fadeable("D");
    GameObject* gone = Fadeable("Gone");

    std::map<std::string, double> fadedAt;
    std::optional<double> finishedAt;
    const auto record = [&](double inNow)
    {
        // C is left out because it has no Animator, which StateOf needs.
        for (GameObject* object : {a, b, d})
        {
            // Only the first sighting is stored; later frames still find the object in FadeIn and
            // must not move its time.
            if (StateOf(object) == "FadeIn" && fadedAt.count(object->Name()) == 0)
            {
                fadedAt[object->Name()] = inNow;
            }
        }
    };
    // The handles are made while every object is alive, so the last one refers to an object that
    // is gone when the routine reaches it.
    const std::vector<Handle<GameObject>> objects{a, b, c, d, gone};
    TheScene().Destroy(gone);
    // A step of zero length gives the destruction a frame without moving the clock, from which the
    // expected times are counted.
    HeadlessDriver::Step(0.0f);
    _host->StartRoutine(
        AnimationUtils::FadeObjectsOneByOne(objects, true, Constants::SEQUENTIAL_FADE_DELAY,
                                            [&] { finishedAt = Time::UnscaledTimeSinceStart(); }));
    // A starts to fade inside StartRoutine. Without this sample it would first be seen after one
    // frame, at 0.001 s, and miss the 1e-9 tolerance below.
    record(0.0);
    RunFor(0.5f, record);

    EXPECT_NEAR(fadedAt.at("A"), 0.0, 1e-9);
    EXPECT_EQ(fadedAt.count("B"), 0u);
    // An assert, since at("D") on the next line would throw if D had not faded.
    ASSERT_EQ(fadedAt.count("D"), 1u);
    EXPECT_NEAR(fadedAt.at("D"), 0.2, 0.003);
    ASSERT_TRUE(finishedAt.has_value());
    EXPECT_NEAR(*finishedAt, 0.3, 0.003);
}

// Real time: the fade runs the same while the game is paused.
INSTANTIATE_TEST_SUITE_P(TimeScales, SequentialFade, ::testing::Values(1.0f, 0.0f));

TEST_F(AnimationHelpersTest, ASequentialFadeOfNothingFinishesAtOnce)
{
    bool finished = false;
    // No frame is stepped, so the callback must run within StartRoutine itself.
    _host->StartRoutine(AnimationUtils::FadeObjectsOneByOne({}, false, 0.1f, [&] { finished = true; }));
    EXPECT_TRUE(finished);
}

TEST_F(AnimationHelpersTest, FadingAllInStopsAFadeOutHalfWayAndStartsFromTheFirst)
{
    std::vector<GameObject*> objects;
    std::vector<Handle<GameObject>> handles;
    for (const char* name : {"One", "Two", "Three", "Four"})
    {
        objects.push_back(Fadeable(name, true, true));
        handles.emplace_back(objects.back());
    }
    UIAnimatorSequence* sequence = TheScene().CreateObject("Sequence")->AddComponent<UIAnimatorSequence>();
    sequence->SetObjectsToAnimate(handles);

    sequence->FadeAllOut();
    // Stops between the second and the third fade out, leaving two objects in each state.
    RunFor(0.15f);
    EXPECT_EQ(StateOf(objects[0]), "FadeOut");
    EXPECT_EQ(StateOf(objects[1]), "FadeOut");
    EXPECT_EQ(StateOf(objects[2]), "FadeIn");

    sequence->FadeAllIn();
    // The fade out must be replaced, not joined: left running, it would go on to send Three and
    // Four to FadeOut.
    EXPECT_EQ(sequence->RunningRoutineCount(), 1u);
    EXPECT_EQ(StateOf(objects[0]), "FadeIn");
    EXPECT_EQ(StateOf(objects[1]), "FadeOut");
    RunFor(0.6f);
    for (GameObject* object : objects)
    {
        EXPECT_EQ(StateOf(object), "FadeIn") << object->Name();
        // Three and Four never faded out: they were faded in again from where they rested.
        EXPECT_FLOAT_EQ(object->GetComponent<Animator>()->Current().Alpha, 1.0f) << object->Name();
    }
}

// One clock setting with the outcome expected from a delay of 2 s.
struct DelayCase
{
    const char* Name;
    bool IgnoreTimeScale;
    float TimeScale;
    // Whether the action has run after 1.9 s and after 2.1 s of real time.
    bool RanBy1_9;
    bool RanBy2_1;
};

class DelayedActionTest : public AnimationHelpersTest, public ::testing::WithParamInterface<DelayCase>
{
};

TEST_P(DelayedActionTest, WaitsOnItsClockThenRunsOnce)
{
    const DelayCase& c = GetParam();
    Time::SetTimeScale(c.TimeScale);
    int runs = 0;
    _host->StartRoutine(DelayUtils::DelayedAction([&] { ++runs; }, 2.0f, c.IgnoreTimeScale));
    RunFor(1.9f);
    EXPECT_EQ(runs, c.RanBy1_9 ? 1 : 0);
    RunFor(0.2f);
    EXPECT_EQ(runs, c.RanBy2_1 ? 1 : 0);
    // At most one, not exactly one, because the paused game clock never reaches 2 s. The half
    // speed case is due after 4 s of real time, which this run, ending at 5.1 s, passes.
    RunFor(3.0f);
    EXPECT_LE(runs, 1);
}

// At half speed, 2.1 s of real time is only 1.05 s of game time, so the action is still waiting at
// the second check.
INSTANTIATE_TEST_SUITE_P(Clocks, DelayedActionTest,
                         ::testing::Values(DelayCase{"GameTime", false, 1.0f, false, true},
                                           DelayCase{"GameTimePaused", false, 0.0f, false, false},
                                           DelayCase{"GameTimeAtHalfSpeed", false, 0.5f, false, false},
                                           DelayCase{"RealTimePaused", true, 0.0f, false, true},
                                           DelayCase{"RealTime", true, 1.0f, false, true}),
                         [](const ::testing::TestParamInfo<DelayCase>& inInfo)
                         { return std::string(inInfo.param.Name); });

TEST_F(AnimationHelpersTest, ADelayedActionEndsWithTheComponentThatRunsIt)
{
    int runs = 0;
    _host->StartRoutine(DelayUtils::DelayedAction([&] { ++runs; }, 0.5f, true));
    // The run below lasts twice the delay, so a routine that outlived the deactivation would have
    // counted.
    _host->GetGameObject().SetActive(false);
    RunFor(1.0f);
    EXPECT_EQ(runs, 0);

    Host* other = TheScene().CreateObject("Other")->AddComponent<Host>();
    other->StartRoutine(DelayUtils::DelayedAction([&] { ++runs; }, 0.5f, false));
    // The same for destruction, this time with a delay on game time.
    TheScene().Destroy(&other->GetGameObject());
    RunFor(1.0f);
    EXPECT_EQ(runs, 0);
}
} // namespace

/*
 * Checks how coroutines started on a component advance, wait and end. StartRoutine runs a routine
 * up to its first wait at once; after that the simulated frames of HeadlessDriver resume it. The
 * small routines below report through shared pointers, which serves twice: the test reads the
 * value, and the use count shows whether the coroutine frame with its copy has been destroyed.
 * Timed tests choose durations on either side of the expected moment.
 */
#include "EngineTestFixture.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
class Host : public Component
{
};

// Parameters are taken by value because the coroutine frame keeps its own copies; a reference
// could dangle once the starting call has returned.
Routine CountSteps(std::shared_ptr<std::vector<std::string>> inLog, std::string inName)
{
    inLog->push_back(inName + " first");
    co_await NextFrame{};
    inLog->push_back(inName + " second");
    co_await NextFrame{};
    inLog->push_back(inName + " third");
}

Routine WaitGame(std::shared_ptr<int> inSteps, float inSeconds)
{
    co_await WaitForSeconds{inSeconds};
    ++*inSteps;
}

Routine WaitReal(std::shared_ptr<int> inSteps, float inSeconds)
{
    co_await WaitForSecondsRealtime{inSeconds};
    ++*inSteps;
}

// Holds a large local so that a use after free of the frame shows under AddressSanitizer.
Routine LongWait(std::shared_ptr<bool> inFinished)
{
    std::vector<int> payload(1024, 7);
    co_await WaitForSeconds{10.0f};
    *inFinished = payload[1023] == 7;
}

Routine Child(std::shared_ptr<std::vector<std::string>> inLog)
{
    inLog->push_back("child start");
    co_await WaitForSeconds{0.5f};
    inLog->push_back("child end");
}

Routine Parent(std::shared_ptr<std::vector<std::string>> inLog)
{
    inLog->push_back("parent start");
    co_await Child(inLog);
    inLog->push_back("parent end");
}
} // namespace

class RoutineTest : public EngineTest
{
protected:
    Host* host = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        host = TheScene().CreateObject("Host")->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, FirstStepRunsWhenStartedThenOneStepPerFrame)
{
    auto log = std::make_shared<std::vector<std::string>>();
    host->StartRoutine(CountSteps(log, "r"));
    EXPECT_EQ(*log, (std::vector<std::string>{"r first"}));
    HeadlessDriver::Step(0.016f);
    EXPECT_EQ(log->back(), "r second");
    HeadlessDriver::Step(0.016f);
    EXPECT_EQ(log->back(), "r third");
    // The third step also runs off the end of the body, so the routine no longer counts as
    // running.
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitsHoldAtTimeScaleZeroWhileRealTimeWaitsRun)
{
    auto game = std::make_shared<int>(0);
    auto real = std::make_shared<int>(0);
    host->StartRoutine(WaitGame(game, 1.0f));
    host->StartRoutine(WaitReal(real, 1.0f));
    // The scale changes after both waits have begun and still applies to the game-time one.
    Time::SetTimeScale(0.0f);
    HeadlessDriver::RunFor(3.0f, 30);
    EXPECT_EQ(*game, 0);
    EXPECT_EQ(*real, 1);
    Time::SetTimeScale(1.0f);
    HeadlessDriver::RunFor(1.1f, 30);
    EXPECT_EQ(*game, 1);
}

TEST_F(RoutineTest, GameTimeWaitFollowsTimeScale)
{
    auto steps = std::make_shared<int>(0);
    Time::SetTimeScale(0.5f);
    host->StartRoutine(WaitGame(steps, 1.0f));
    // 1.9 s at half speed is 0.95 s of game time, short of the 1 s wait; the next 0.2 s bring it
    // to 1.05 s.
    HeadlessDriver::RunFor(1.9f, 10);
    EXPECT_EQ(*steps, 0);
    HeadlessDriver::RunFor(0.2f, 10);
    EXPECT_EQ(*steps, 1);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine)
{
    auto a = std::make_shared<int>(0);
    auto b = std::make_shared<int>(0);
    RoutineHandle first = host->StartRoutine(WaitGame(a, 0.1f));
    host->StartRoutine(WaitGame(b, 0.1f));
    host->StopRoutine(first);
    EXPECT_FALSE(host->IsRoutineRunning(first));
    HeadlessDriver::RunFor(0.5f, 10);
    EXPECT_EQ(*a, 0);
    EXPECT_EQ(*b, 1);
}

TEST_F(RoutineTest, OwnerDestroyedMidWaitFreesTheRoutine)
{
    auto finished = std::make_shared<bool>(false);
    host->StartRoutine(LongWait(finished));
    TheScene().Destroy(&host->GetGameObject());
    // Longer than the 10 s wait, so a routine that outlived its owner would have set the flag by
    // now.
    HeadlessDriver::RunFor(12.0f, 10);
    EXPECT_FALSE(*finished);
    EXPECT_EQ(finished.use_count(), 1) << "the routine frame, which held a copy, is gone";
}

TEST_F(RoutineTest, DisablingOrDeactivatingEndsRoutines)
{
    auto steps = std::make_shared<int>(0);
    host->StartRoutine(WaitGame(steps, 0.1f));
    host->SetEnabled(false);
    host->SetEnabled(true);
    host->StartRoutine(WaitGame(steps, 0.1f));
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    HeadlessDriver::RunFor(1.0f, 10);
    // Enabling or activating again does not bring the ended routines back.
    EXPECT_EQ(*steps, 0);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(RoutineTest, RoutineThatStopsAllRoutinesOfItsOwnerWhileRunningIsFreedSafely)
{
    auto log = std::make_shared<std::vector<std::string>>();
    // The lambda captures nothing and gets its state as parameters: captures live in the lambda
    // object, not in the coroutine frame, and could be gone when the routine resumes.
    auto selfStopping = [](Host* inHost, std::shared_ptr<std::vector<std::string>> inLog) -> Routine
    {
        co_await NextFrame{};
        inLog->push_back("before stop");
        // Called from inside the routine it stops. A coroutine may be destroyed only while
        // suspended, so this one has to run on to its next co_await, from which it is never
        // resumed.
        inHost->StopAllRoutines();
        co_await NextFrame{};
        inLog->push_back("after stop");
    };
    host->StartRoutine(selfStopping(host, log));
    HeadlessDriver::RunFor(0.1f, 30);
    EXPECT_EQ(*log, (std::vector<std::string>{"before stop"}));
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn)
{
    auto log = std::make_shared<std::vector<std::string>>();
    host->StartRoutine(Parent(log));
    EXPECT_EQ(*log, (std::vector<std::string>{"parent start", "child start"}));
    // 0.4 s is short of the child's 0.5 s wait; by 0.6 s the child has ended and the parent has
    // gone on.
    HeadlessDriver::RunFor(0.4f, 10);
    EXPECT_EQ(log->size(), 2u);
    HeadlessDriver::RunFor(0.2f, 10);
    EXPECT_EQ(*log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterDrawingInTheSameFrame)
{
    auto log = std::make_shared<std::vector<std::string>>();
    ListenerToken draw = Engine::OnDraw().AddListener([log] { log->push_back("draw"); });
    auto endOfFrame = [](std::shared_ptr<std::vector<std::string>> inLog) -> Routine
    {
        co_await NextFrame{};
        inLog->push_back("update step");
        co_await EndOfFrame{};
        inLog->push_back("end of frame");
    };
    host->StartRoutine(endOfFrame(log));
    HeadlessDriver::Step(0.016f);
    // Engine::OnDraw() is reached statically, so a listener left in place could still be called
    // after this test.
    Engine::OnDraw().RemoveListener(draw);
    EXPECT_EQ(*log, (std::vector<std::string>{"update step", "draw", "end of frame"}));
}

TEST_F(RoutineTest, ZeroSecondWaitResumesNextFrameNotNow)
{
    auto steps = std::make_shared<int>(0);
    host->StartRoutine(WaitGame(steps, 0.0f));
    // Even a wait of zero seconds suspends, so nothing has been counted before the first frame.
    EXPECT_EQ(*steps, 0);
    HeadlessDriver::Step(0.016f);
    EXPECT_EQ(*steps, 1);
}

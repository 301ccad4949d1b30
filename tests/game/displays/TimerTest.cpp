/*
 * Checks the timer that drains a progress bar. StartCountdown sets the length, each frame takes
 * off game time and gives the bar the share that is left, and at the end the timer either starts
 * over or stops at its full length. The fixture attaches one timer to a straight bar and reads the
 * fill from it; one test uses a ring instead. Pausing, resetting and a zero time scale are checked
 * through the time left.
 */
#include "DisplayTestFixture.h"

#include "engine/core/LogCapture.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/ProgressBar.h"
#include "game/displays/ProgressBarCircular.h"
#include "game/displays/Timer.h"

namespace
{
class TimerTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        SetDrawing(false);
        _bar = DisplayBuilder::CreateProgressBar(Canvas(), "Word Timer");
        _timer = DisplayBuilder::AttachTimer(*_bar);
    }

    // The straight bar shows its progress as the horizontal scale of its image, 1 being full.
    float Fill() const { return _bar->GetImage()->GetGameObject().LocalScale.x; }

    ProgressBar* _bar = nullptr;
    Timer* _timer = nullptr;
};

TEST_F(TimerTest, DrainsItsBarWithTheShareOfTimeLeftAndTouchesItOnlyOnTheNextFrame)
{
    _bar->SetProgress(0.3f);
    _timer->StartCountdown(2.0f);
    // Starting leaves the bar alone, so the earlier 0.3 stays until the next frame.
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    Frame();
    // One frame of two seconds is gone, so the bar stands at about 0.992.
    EXPECT_NEAR(Fill(), 1.0f - FRAME / 2.0f, 1e-5f);
    Frame(59);
    EXPECT_NEAR(_timer->CurrentCountdown(), 1.0f, 1e-4f);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
}

struct RunOutCase
{
    // Restart is the setting under test; CountingAfter is whether the timer should still run once
    // its time is up.
    bool Restart;
    bool CountingAfter;
};

class TimerRunOut : public TimerTest, public ::testing::WithParamInterface<RunOutCase>
{
};

TEST_P(TimerRunOut, StartsOverWhenRepeatingAndStopsAtFullLengthOtherwise)
{
    const RunOutCase& c = GetParam();
    _timer->SetRestartOnceFinished(c.Restart);
    _timer->StartCountdown(0.5f);
    Frame(30);
    EXPECT_EQ(_timer->CanCount(), c.CountingAfter);
    // Exactly the full length in both cases: a repeating timer does not carry the overshoot of the
    // last frame into the next cycle.
    EXPECT_EQ(_timer->CurrentCountdown(), 0.5f);
    // The bar keeps the last value it was given: empty, on the frame it ran out.
    EXPECT_EQ(Fill(), 0.0f);
    Frame();
    if (c.Restart)
    {
        // One frame of the new half-second cycle is gone, which leaves about 0.967.
        EXPECT_NEAR(Fill(), 1.0f - FRAME / 0.5f, 1e-5f);
        // Ten more cycles, to show that it repeats more than once.
        Frame(300);
        EXPECT_TRUE(_timer->CanCount());
    }
    else
    {
        EXPECT_EQ(Fill(), 0.0f);
        EXPECT_EQ(_timer->CurrentCountdown(), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerRunOut,
                         ::testing::Values(RunOutCase{true, true}, RunOutCase{false, false}));

TEST_F(TimerTest, AZeroSecondCountdownRunsOutOnItsFirstFrameEvenWhilePaused)
{
    Time::SetTimeScale(0.0f);
    // A length of zero has no share to divide, and the bar must still read empty. No game time
    // passes either, so the end cannot depend on time moving on.
    _timer->StartCountdown(0.0f);
    Frame();
    EXPECT_FALSE(_timer->CanCount());
    EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(TimerTest, PauseHoldsTheTimeLeftAndResetGoesBackToTheFullLength)
{
    _timer->StartCountdown(1.0f);
    Frame(15);
    _timer->PauseCountdown();
    const float left = _timer->CurrentCountdown();
    const float fill = Fill();
    Frame(30);
    EXPECT_EQ(_timer->CurrentCountdown(), left);
    EXPECT_EQ(Fill(), fill);

    // True resets the time but keeps the timer paused; false below resets it and lets it count,
    // even after a pause.
    _timer->ResetCountdown(true);
    EXPECT_EQ(_timer->CurrentCountdown(), 1.0f);
    Frame(10);
    EXPECT_FALSE(_timer->CanCount());
    EXPECT_EQ(_timer->CurrentCountdown(), 1.0f);

    _timer->ResetCountdown(false);
    Frame(30);
    EXPECT_TRUE(_timer->CanCount());
    EXPECT_NEAR(_timer->CurrentCountdown(), 0.5f, 1e-4f);
}

TEST_F(TimerTest, CountsGameTimeSoAPausedGameHoldsIt)
{
    _timer->StartCountdown(1.0f);
    Frame(6);
    const float left = _timer->CurrentCountdown();
    Time::SetTimeScale(0.0f);
    Frame(120);
    EXPECT_EQ(_timer->CurrentCountdown(), left);
    EXPECT_TRUE(_timer->CanCount());
    // At half speed 60 frames take off half a second.
    Time::SetTimeScale(0.5f);
    Frame(60);
    EXPECT_NEAR(_timer->CurrentCountdown(), left - 0.5f, 1e-4f);
}

TEST_F(TimerTest, ARepeatingTimerOnACircularBarFillsItTheOtherWayEachCycle)
{
    ProgressBarCircular* ring = DisplayBuilder::CreateCircularProgressBar(Canvas(), "Ring");
    Timer* timer = DisplayBuilder::AttachTimer(*ring);
    timer->SetRestartOnceFinished(true);
    timer->StartCountdown(0.5f);
    // Noted before the first cycle ends, as the end of a cycle turns the direction round.
    const bool clockwise = ring->GetImage()->Fill.Clockwise;
    Frame(30);
    EXPECT_TRUE(ring->IsInverse());
    EXPECT_NE(ring->GetImage()->Fill.Clockwise, clockwise);
    Frame();
    // Drawn the other way round: the share gone, growing.
    EXPECT_NEAR(ring->GetImage()->FillAmount(), FRAME / 0.5f, 1e-5f);
}

TEST_F(TimerTest, ATimerWhoseBarIsGoneKeepsCounting)
{
    _timer->StartCountdown(1.0f);
    // Destroys the bar but not the timer, which must go on without it.
    TheScene().Destroy(&_bar->GetGameObject());
    Frame(30);
    EXPECT_NEAR(_timer->CurrentCountdown(), 0.5f, 1e-4f);
}

TEST_F(TimerTest, MissingReferencesAreReported)
{
    LogCapture log;
    UIBuilder::CreateElement(Canvas(), "Bare")->AddComponent<Timer>()->StartCountdown(1.0f);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_timerImage is not assigned!"));
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_timerProgressBar is not assigned!"));
    Frame(2);
}
} // namespace

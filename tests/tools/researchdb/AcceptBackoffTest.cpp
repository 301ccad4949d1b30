/*
 * Checks how long accepting pauses after repeated failures and how often those failures are
 * reported. The tests pass the time in themselves, so they cover seconds without sleeping.
 */
#include "AcceptBackoff.h"

#include <gtest/gtest.h>

namespace
{
using namespace std::chrono_literals;
using Clock = AcceptBackoff::Clock;

TEST(AcceptBackoffTest, EachFailureDoublesThePauseUpToASecond)
{
    AcceptBackoff backoff;
    Clock::time_point now{};
    std::vector<Clock::duration> pauses;
    for (int i = 0; i < 10; ++i)
    {
        backoff.OnFailure(now);
        pauses.push_back(backoff.ResumeAt() - now);
        // The next failure comes exactly when the pause ends, so each difference is one pause and
        // not a sum.
        now = backoff.ResumeAt();
    }
    EXPECT_EQ(pauses,
              (std::vector<Clock::duration>{5ms, 10ms, 20ms, 40ms, 80ms, 160ms, 320ms, 640ms, 1s, 1s}));

    backoff.OnSuccess();
    backoff.OnFailure(now);
    EXPECT_EQ(backoff.ResumeAt() - now, 5ms);
}

TEST(AcceptBackoffTest, FailuresAreReportedAtMostOnceASecondWithTheirCount)
{
    AcceptBackoff backoff;
    Clock::time_point start{};
    struct Step
    {
        Clock::duration At;
        std::optional<uint64_t> Report;
    };
    // A report counts the failures since the last one, itself included: the 4 at 1000 ms covers 5,
    // 500, 999 and 1000 ms, the 2 at 3000 ms covers 1500 and 3000 ms.
    const std::vector<Step> steps = {
        {0ms, 1},    {5ms, std::nullopt},    {500ms, std::nullopt}, {999ms, std::nullopt},
        {1000ms, 4}, {1500ms, std::nullopt}, {3000ms, 2},
    };
    for (const Step& step : steps)
    {
        EXPECT_EQ(backoff.OnFailure(start + step.At), step.Report)
            << std::chrono::duration_cast<std::chrono::milliseconds>(step.At).count() << " ms";
    }
}
} // namespace

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// What the server does while accepting fails (most often for lack of file descriptors): the listener stays
// readable, so instead of trying again at once it pauses new connections, doubling the pause up to a
// second, and reports the failures at most once a second.
class AcceptBackoff
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration FIRST_PAUSE = std::chrono::milliseconds(5);
    static constexpr Clock::duration LONGEST_PAUSE = std::chrono::seconds(1);
    static constexpr Clock::duration REPORT_INTERVAL = std::chrono::seconds(1);

    // Records a failure at inNow. Returns the number of failures to report now, this one included, or nothing
    // while the last report is younger than REPORT_INTERVAL.
    std::optional<uint64_t> OnFailure(Clock::time_point inNow);
    // An accepted connection ends the pause; the report interval still holds.
    void OnSuccess() { _pause = Clock::duration::zero(); }
    // No connection is accepted before this time.
    Clock::time_point ResumeAt() const { return _resumeAt; }

private:
    Clock::duration _pause = Clock::duration::zero();
    Clock::time_point _resumeAt;
    std::optional<Clock::time_point> _lastReport;
    uint64_t _unreported = 0;
};

/*
 * Pauses grow 5, 10, 20 ms and so on up to the cap, while failures inside the report interval add
 * to the next count.
 */
#include "AcceptBackoff.h"

#include <algorithm>
#include <utility>

std::optional<uint64_t> AcceptBackoff::OnFailure(Clock::time_point inNow)
{
    _pause = _pause == Clock::duration::zero() ? FIRST_PAUSE : std::min(_pause * 2, LONGEST_PAUSE);
    _resumeAt = inNow + _pause;
    ++_unreported;
    if (_lastReport && inNow - *_lastReport < REPORT_INTERVAL)
    {
        return std::nullopt;
    }
    _lastReport = inNow;
    return std::exchange(_unreported, 0);
}

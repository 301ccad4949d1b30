#pragma once

#include <string>

// Wall-clock dates of moments on the monotonic clock of Time::Now.
class WallClock
{
public:
    // The UTC date and time of a Time::Now timestamp, as ISO 8601 with milliseconds:
    // "2026-03-14T09:26:53.589Z".
    static std::string IsoUtcAt(double inTimestamp);
    // The same for a count of milliseconds since 1970-01-01 UTC.
    static std::string IsoUtc(long long inUnixMilliseconds);
};

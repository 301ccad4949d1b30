/*
 * Turns moments into UTC text. A monotonic timestamp has no date of its own, so IsoUtcAt measures
 * its distance from Time::Now and takes that from the system clock; IsoUtc then formats the
 * result. A change of the system clock therefore changes the date given for the same timestamp.
 */
#include "WallClock.h"

#include "Time.h"

#include <chrono>
#include <cmath>
#include <cstdio>

std::string WallClock::IsoUtcAt(double inTimestamp)
{
    // The moment lies this long before now on both clocks.
    const double secondsAgo = Time::Now() - inTimestamp;
    const auto now = std::chrono::system_clock::now();
    const long long nowMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // With Now at 12.5 and a timestamp of 10.0, 2500 ms are taken off; a timestamp in the future
    // adds time instead.
    return IsoUtc(nowMilliseconds - std::llround(secondsAgo * 1000.0));
}

std::string WallClock::IsoUtc(long long inUnixMilliseconds)
{
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds(inUnixMilliseconds)};
    // floor rounds down before 1970 too, so the time of day is not negative: -1 ms gives
    // 1969-12-31 at 23:59:59.999.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{moment - day};
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return text;
}

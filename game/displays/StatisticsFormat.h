#pragma once

#include <string>

// The figures of the statistics: fixed decimals rounded half away from zero, always with a period as the
// decimal separator, so that they read the same on every phone of a study whatever its language.
class StatisticsFormat
{
public:
    // Shown for an average that has no value yet (no result of the task so far).
    static constexpr const char* NO_VALUE = "–";

    // inValue with exactly inDecimals digits after the period (1.25 with one decimal gives 1.3); NO_VALUE for
    // a value that is not a number or infinite.
    static std::string Fixed(float inValue, int inDecimals);
};

/*
 * Finds the median by partial selection on a copy, so the recorded order is kept.
 */
#include "FrameLengths.h"

#include <algorithm>
#include <limits>

float FrameLengths::Median() const
{
    if (_seconds.empty())
    {
        return std::numeric_limits<float>::quiet_NaN();
    }
    std::vector<float> sorted = _seconds;
    const std::size_t middle = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle), sorted.end());
    const float upper = sorted[middle];
    if (sorted.size() % 2 == 1)
    {
        return upper;
    }
    // nth_element leaves nothing above upper in front of it, so the lower middle is the largest
    // there: 4, 1, 3, 2 gives 3 and 2, median 2.5.
    const float lower =
        *std::max_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2.0f;
}

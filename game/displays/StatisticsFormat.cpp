#include "StatisticsFormat.h"

#include <charconv>
#include <cmath>

std::string StatisticsFormat::Fixed(float inValue, int inDecimals)
{
    if (!std::isfinite(inValue))
    {
        return NO_VALUE;
    }
    const double scale = std::pow(10.0, inDecimals);
    // std::round takes halves away from zero; printing the rounded value cannot round it again.
    double rounded = std::round(static_cast<double>(inValue) * scale) / scale;
    if (rounded == 0.0)
    {
        // No "-0.00".
        rounded = 0.0;
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), rounded, std::chars_format::fixed, inDecimals);
    return std::string(buffer, result.ptr);
}

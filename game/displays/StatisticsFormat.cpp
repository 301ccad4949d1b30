#include "StatisticsFormat.h"
#include "engine/core/FloatText.h"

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
    return FloatText::Fixed(rounded, inDecimals);
}

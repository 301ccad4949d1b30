#include "ConversionUtils.h"

#include <cstdlib>

std::string ConversionUtils::ToMMSS(float inFloat)
{
    const int seconds = static_cast<int>(inFloat);
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    // A negative remainder keeps its sign in front of the two digits, as "-05".
    const std::string digits = std::to_string(std::abs(rest));
    return std::to_string(minutes) + ":" + (rest < 0 ? "-" : "") + (digits.size() < 2 ? "0" : "") + digits;
}

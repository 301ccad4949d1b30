#pragma once

#include <string>

class ConversionUtils
{
public:
    static int ConvertToInt(bool inBool) { return inBool ? 1 : 0; }
    // Only exactly 1 is true.
    static bool ConvertToBool(int inInt) { return inInt == 1; }
    // Whole seconds (truncated) as minutes without leading zeros, a colon and two-digit seconds: 65.9 ->
    // "1:05".
    static std::string ToMMSS(float inFloat);
};

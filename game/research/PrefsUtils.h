#pragma once

#include <string>

// Booleans in the platform's settings store, kept as the integers 1 and 0.
class PrefsUtils
{
public:
    static void SetBool(const std::string& inKey, bool inBool);
    // True exactly when the key holds 1; a missing key reads false.
    static bool GetBool(const std::string& inKey);
};

#pragma once

#include <string_view>

class DebugUtils
{
public:
    // Logs "<name> is not assigned!" at the error level when the reference is missing; nothing else happens.
    template <class T> static void CheckAssign(const T& inObjectToCheck, std::string_view inObjectName)
    {
        if (!static_cast<bool>(inObjectToCheck))
        {
            ReportUnassigned(inObjectName);
        }
    }

private:
    static void ReportUnassigned(std::string_view inObjectName);
};

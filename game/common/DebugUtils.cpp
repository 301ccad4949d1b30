/*
 * Builds and logs the message for CheckAssign's failed checks.
 */
#include "DebugUtils.h"

#include "engine/core/Log.h"

#include <string>

void DebugUtils::ReportUnassigned(std::string_view inObjectName)
{
    Log::Error(std::string(inObjectName) + " is not assigned!");
}

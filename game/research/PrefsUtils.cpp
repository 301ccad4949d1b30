/*
 * Maps booleans to integers and back, so a stored 2 also reads as false.
 */
#include "PrefsUtils.h"

#include "engine/core/SettingsStore.h"

void PrefsUtils::SetBool(const std::string& inKey, bool inBool)
{
    SettingsStore::SetInt(inKey, inBool ? 1 : 0);
}

bool PrefsUtils::GetBool(const std::string& inKey)
{
    return SettingsStore::GetInt(inKey) == 1;
}

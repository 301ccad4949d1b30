/*
 * Puts the experience still missing between two localized texts, and listens for changes of the
 * experience and of the display language. A remainder below 0 is shown as 0, so -5 reads "0".
 */
#include "PlayerRemainingXP.h"

#include "LocalizedOrEmpty.h"

#include "game/common/DebugUtils.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

#include <algorithm>

void PlayerRemainingXP::Awake()
{
    AbstractPlayerDataText::Awake();
    // Both texts are only checked here; GetData reads them through LocalizedOrEmpty.
    DebugUtils::CheckAssign(_requiresText, "_requiresText");
    DebugUtils::CheckAssign(_xpText, "_xpText");
}

void PlayerRemainingXP::Subscribe()
{
    ListenTo(GameData::OnPlayerXPChanged);
    ListenTo(PlayerData::OnDisplayLanguageChanged);
}

std::string PlayerRemainingXP::GetData()
{
    // A whole number, so it shows without decimals.
    const int remaining = std::max(GameData::GetRemainingXP(), 0);
    return LocalizedOrEmpty(_requiresText) + " " + std::to_string(remaining) + " " +
           LocalizedOrEmpty(_xpText);
}

/*
 * Gives the shared average time display its memory list value and label, and listens for new
 * response times and language changes.
 */
#include "PlayerResponseTime.h"

#include "game/common/DebugUtils.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

void PlayerResponseTime::Awake()
{
    AverageTimeDisplay::Awake();
    // Inherited rather than declared in this class, but needed for its text.
    DebugUtils::CheckAssign(_secondText, "_secondText");
    DebugUtils::CheckAssign(_averageResponseTimeText, "_averageResponseTimeText");
}

void PlayerResponseTime::Subscribe()
{
    ListenTo(GameData::OnMemoryListResponseTimeChanged);
    ListenTo(PlayerData::OnDisplayLanguageChanged);
}

float PlayerResponseTime::Average() const
{
    return GameData::GetAverageMemoryListResponseTime();
}

/*
 * Gives the shared average time display the matching time and its label, and listens for new
 * timings and language changes.
 */
#include "PlayerTiming.h"

#include "game/common/DebugUtils.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

void PlayerTiming::Awake()
{
    AverageTimeDisplay::Awake();
    // Inherited rather than declared in this class.
    DebugUtils::CheckAssign(_secondText, "_secondText");
    DebugUtils::CheckAssign(_averageTimingText, "_averageTimingText");
}

void PlayerTiming::Subscribe()
{
    ListenTo(GameData::OnMatchingTimingChanged);
    ListenTo(PlayerData::OnDisplayLanguageChanged);
}

float PlayerTiming::Average() const
{
    return GameData::GetAverageMatchingTiming();
}

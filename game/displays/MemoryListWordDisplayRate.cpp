/*
 * Builds a label from a localized word and the rate in the display settings, and listens for
 * changes of that rate and of the display language.
 */
#include "MemoryListWordDisplayRate.h"

#include "LocalizedOrEmpty.h"
#include "StatisticsFormat.h"

#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"
#include "game/taskassets/DisplaySettings.h"

void MemoryListWordDisplayRate::Awake()
{
    AbstractPlayerDataText::Awake();
    DebugUtils::CheckAssign(_wordDisplayRateText, "_wordDisplayRateText");
}

void MemoryListWordDisplayRate::Subscribe()
{
    // Without settings there is no rate event to join; GetData then leaves the rate blank after
    // the colon.
    if (_displaySettings != nullptr)
    {
        ListenTo(_displaySettings->OnWordDisplayRateChanged);
    }
    ListenTo(PlayerData::OnDisplayLanguageChanged);
}

std::string MemoryListWordDisplayRate::GetData()
{
    const std::string rate =
        _displaySettings != nullptr ? StatisticsFormat::Fixed(_displaySettings->WordDisplayRate, 1) : "";
    return LocalizedOrEmpty(_wordDisplayRateText) + ": " + rate;
}

#pragma once

#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

// Removes every run-time listener of both stores' events, so that a test's displays never hear a later test.
inline void RemoveAllStoreListeners()
{
    for (Action* event :
         {&PlayerData::OnPlayerNameChanged, &PlayerData::OnPlayerAgeChanged, &PlayerData::OnDisplayLanguageChanged,
          &PlayerData::OnGenderChanged, &PlayerData::OnContryChanged, &PlayerData::OnGameLanguageChanged,
          &PlayerData::OnParticipantIDChanged, &GameData::OnPlayerXPChanged, &GameData::OnPlayerLevelChanged,
          &GameData::OnMoneyChanged, &GameData::OnMemoryListAccuracyChanged,
          &GameData::OnMemoryListResponseTimeChanged, &GameData::OnMatchingAccuracyChanged,
          &GameData::OnMatchingTimingChanged, &GameData::OnMoneyAddedChanged})
    {
        event->RemoveAllListeners();
    }
}

/*
 * Feeds the memory list accuracies of the game data to the shared accuracy graph display, through
 * the same two overrides.
 */
#include "PlayerMemoryListAccuracy.h"

#include "game/profile/GameData.h"

void PlayerMemoryListAccuracy::Subscribe()
{
    ListenTo(GameData::OnMemoryListAccuracyChanged);
}

float PlayerMemoryListAccuracy::Average() const
{
    return GameData::GetAverageMemoryListAccuracy();
}

const std::vector<float>& PlayerMemoryListAccuracy::History() const
{
    return GameData::CurrentData.MemoryListAccuracies;
}

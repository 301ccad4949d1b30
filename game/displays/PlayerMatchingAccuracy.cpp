/*
 * Feeds the matching accuracies of the game data to the shared accuracy graph display, which asks
 * for them through Average and History.
 */
#include "PlayerMatchingAccuracy.h"

#include "game/profile/GameData.h"

void PlayerMatchingAccuracy::Subscribe()
{
    ListenTo(GameData::OnMatchingAccuracyChanged);
}

float PlayerMatchingAccuracy::Average() const
{
    return GameData::GetAverageMatchingAccuracy();
}

const std::vector<float>& PlayerMatchingAccuracy::History() const
{
    return GameData::CurrentData.MatchingAccuracies;
}

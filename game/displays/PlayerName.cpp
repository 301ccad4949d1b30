/*
 * Supplies the stored player name as label text and listens for its changes.
 */
#include "PlayerName.h"

#include "game/profile/PlayerData.h"

void PlayerName::Subscribe()
{
    ListenTo(PlayerData::OnPlayerNameChanged);
}

std::string PlayerName::GetData()
{
    return PlayerData::CurrentData.Name;
}

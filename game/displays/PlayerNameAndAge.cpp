#include "PlayerNameAndAge.h"

#include "game/profile/PlayerData.h"

void PlayerNameAndAge::Subscribe()
{
    ListenTo(PlayerData::OnPlayerNameChanged);
    ListenTo(PlayerData::OnPlayerAgeChanged);
}

std::string PlayerNameAndAge::GetData()
{
    return PlayerData::CurrentData.Name + ", " + std::to_string(PlayerData::CurrentData.Age);
}

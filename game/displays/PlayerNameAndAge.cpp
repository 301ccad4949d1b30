/*
 * Joins name and age into one label text and listens for changes of both.
 */
#include "PlayerNameAndAge.h"

#include "game/profile/PlayerData.h"

void PlayerNameAndAge::Subscribe()
{
    ListenTo(PlayerData::OnPlayerNameChanged);
    ListenTo(PlayerData::OnPlayerAgeChanged);
}

std::string PlayerNameAndAge::GetData()
{
    // No ", 0" for an age nobody gave.
    const Data::Player& profile = PlayerData::CurrentData;
    if (!profile.Age)
    {
        return profile.Name;
    }
    // Without a name the age stands alone, "21", with no comma before it.
    return profile.Name.empty() ? std::to_string(*profile.Age) : profile.Name + ", " + std::to_string(*profile.Age);
}

/*
 * Shows the amount of money to add from the game data and listens for changes of that amount.
 */
#include "PlayerMoneyToAdd.h"

#include "game/profile/GameData.h"

#include "engine/core/GameObject.h"

#include <string>

void PlayerMoneyToAdd::Awake()
{
    AbstractPlayerDataText::Awake();
    // Empty when the object has no sliding number; UpdateDisplayedData then writes the number as
    // text.
    _slidingNumber = GetGameObject().GetComponent<SlidingNumber>();
}

void PlayerMoneyToAdd::Subscribe()
{
    ListenTo(GameData::OnMoneyAddedChanged);
}

int PlayerMoneyToAdd::GetDataNumber()
{
    return GameData::CurrentData.MoneyToAdd;
}

void PlayerMoneyToAdd::UpdateDisplayedData()
{
    if (_slidingNumber)
    {
        _slidingNumber->SetNumber(static_cast<float>(GetDataNumber()));
        return;
    }
    SetDisplayedText(std::to_string(GetDataNumber()));
}

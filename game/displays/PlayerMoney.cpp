/*
 * Shows the money of the game data, through a sliding number if Awake finds one on the object,
 * else as plain text. Both ways read the virtual GetDataNumber, so a derived class can show
 * another number by overriding it.
 */
#include "PlayerMoney.h"

#include "game/profile/GameData.h"

#include "engine/core/GameObject.h"

void PlayerMoney::Awake()
{
    AbstractPlayerDataText::Awake();
    // May be absent: the label then shows the number as text.
    _slidingNumber = GetGameObject().GetComponent<SlidingNumber>();
}

void PlayerMoney::Subscribe()
{
    ListenTo(GameData::OnMoneyChanged);
}

std::string PlayerMoney::GetData()
{
    return std::to_string(GetDataNumber());
}

void PlayerMoney::UpdateDisplayedData()
{
    if (_slidingNumber)
    {
        _slidingNumber->SetNumber(static_cast<float>(GetDataNumber()));
        return;
    }
    SetDisplayedText(GetData());
}

int PlayerMoney::GetDataNumber()
{
    return GameData::CurrentData.Money;
}

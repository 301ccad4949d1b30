#include "PlayerHighscore.h"

#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/GameData.h"

#include "engine/core/GameObject.h"

#include <string>

void PlayerHighscore::Awake()
{
    AbstractPlayerDataText::Awake();
    _slidingNumber = GetGameObject().GetComponent<SlidingNumber>();
    DebugUtils::CheckAssign(_highscoreText, "_highscoreText");
}

void PlayerHighscore::Subscribe()
{
    ListenTo(GameData::OnMoneyChanged);
}

int PlayerHighscore::GetDataNumber()
{
    return GameData::CurrentData.Highscore;
}

std::string PlayerHighscore::Prefix() const
{
    return _highscoreText != nullptr ? _highscoreText->GetLocalizedString() : std::string();
}

void PlayerHighscore::UpdateDisplayedData()
{
    if (_slidingNumber)
    {
        _slidingNumber->SetAdditionalCharacter(Prefix());
        _slidingNumber->SetNumber(static_cast<float>(GetDataNumber()));
        return;
    }
    SetDisplayedText(Prefix() + std::to_string(GetDataNumber()));
}

/*
 * Shows the highscore by way of the money label: PlayerMoney finds the sliding number and
 * subscribes, while this class swaps in its own number and prefix.
 */
#include "PlayerHighscore.h"

#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/GameData.h"

#include <string>

void PlayerHighscore::Awake()
{
    PlayerMoney::Awake();
    DebugUtils::CheckAssign(_highscoreText, "_highscoreText");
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
        // Read again at each refresh, which is how a changed language reaches the prefix.
        _slidingNumber->SetAdditionalCharacter(Prefix());
        _slidingNumber->SetNumber(static_cast<float>(GetDataNumber()));
        return;
    }
    SetDisplayedText(Prefix() + std::to_string(GetDataNumber()));
}

/*
 * Joins the localized level word and the current level with a space, and listens for changes of
 * the level and of the display language, since either alters the text.
 */
#include "PlayerLevel.h"

#include "LocalizedOrEmpty.h"

#include "game/common/DebugUtils.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

void PlayerLevel::Awake()
{
    AbstractPlayerDataText::Awake();
    DebugUtils::CheckAssign(_levelText, "_levelText");
}

void PlayerLevel::Subscribe()
{
    ListenTo(GameData::OnPlayerLevelChanged);
    ListenTo(PlayerData::OnDisplayLanguageChanged);
}

std::string PlayerLevel::GetData()
{
    return LocalizedOrEmpty(_levelText) + " " + std::to_string(GameData::CurrentData.Level);
}

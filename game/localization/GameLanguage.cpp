/*
 * Looks up the pack's current language and shows its localized name, refreshed when either
 * language setting changes.
 */
#include "GameLanguage.h"

#include "Language.h"
#include "SimpleLocalizedText.h"

#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"

void GameLanguage::Awake()
{
    AbstractPlayerDataText::Awake();
    DebugUtils::CheckAssign(_languagePack, "_languagePack");
}

void GameLanguage::Subscribe()
{
    ListenTo(PlayerData::OnGameLanguageChanged);
    // The name is itself translated, so a new display language changes the text even when the game
    // language stays.
    ListenTo(PlayerData::OnDisplayLanguageChanged);
}

std::string GameLanguage::GetData()
{
    const Language* language = _languagePack != nullptr ? _languagePack->GetCurrentLanguage() : nullptr;
    if (language == nullptr || language->LocalizedLanguageName() == nullptr)
    {
        return "";
    }
    return language->LocalizedLanguageName()->GetLocalizedString();
}

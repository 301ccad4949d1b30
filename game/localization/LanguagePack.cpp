/*
 * Finds the pack entry for the player's game language, not the display language, and hands out its
 * word pools. The profile is read on each call, so a language change needs no refresh here.
 */
#include "LanguagePack.h"

#include "Language.h"

#include "engine/core/AssetFields.h"
#include "engine/core/Log.h"
#include "game/profile/PlayerData.h"

const Language* LanguagePack::GetCurrentLanguage() const
{
    for (const Language* language : Languages)
    {
        // Matched by the entry's own Enum value rather than by its position; null entries are
        // skipped.
        if (language != nullptr && language->Enum() == PlayerData::CurrentData.GameLanguage)
        {
            return language;
        }
    }
    return nullptr;
}

const std::vector<WordPool*>* LanguagePack::GetCurrentLanguageWordPools() const
{
    const Language* language = GetCurrentLanguage();
    if (language == nullptr)
    {
        Log::Error("Language does not contain any word pool!");
        return nullptr;
    }
    return &language->WordPools();
}

void LanguagePack::Load(const AssetFields& inFields)
{
    inFields.GetReferences("Languages", Languages);
}

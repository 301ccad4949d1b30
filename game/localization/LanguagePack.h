#pragma once

#include "engine/core/Asset.h"

#include <vector>

class Language;
class WordPool;

// The game's languages, in the order of their eLanguage values (a position stands for the value of the same
// number):
//   { "LanguagePack": [ { "id": "Languages", "Languages": ["English", "Chinese", "Malay", "Tamil"] } ] }
class LanguagePack : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "LanguagePack";

    std::vector<Language*> Languages;

    // The first language of the player's game language; nullptr when the pack has none.
    const Language* GetCurrentLanguage() const;
    // Its word pools; nullptr (and an error logged) when the pack has no such language.
    const std::vector<WordPool*>* GetCurrentLanguageWordPools() const;

    void Load(const AssetFields& inFields) override;
};

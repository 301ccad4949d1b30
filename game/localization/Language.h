#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Color.h"
#include "game/profile/eLanguage.h"

#include <string>
#include <vector>

class SimpleLocalizedText;
class WordPool;

// One language of the game, made in data:
//   { "Language": [ { "id": "Chinese", "Language": "Chinese", "LanguageIcon": "中",
//       "LanguageName": "中文", "LocalizedLanguageName": "Language_Chinese",
//       "LanguageColor": [0.9, 0.3, 0.3, 1], "WordPools": ["Chinese_1", "Chinese_2"] } ] }
// The icon is one character of the Basic Multilingual Plane ("-" when missing); the colour is [r, g, b] or
// [r, g, b, a] in 0..1 (opaque white when missing); the name and pools are ids of other assets.
class Language : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "Language";

    eLanguage Enum() const { return _language; }
    char16_t LanguageIcon() const { return _languageIcon; }
    // The icon as UTF-8, for a label.
    std::string LanguageIconText() const;
    // As typed in the data; not translated.
    const std::string& LanguageName() const { return _languageName; }
    const SimpleLocalizedText* LocalizedLanguageName() const { return _localizedLanguageName; }
    const Color& LanguageColor() const { return _languageColor; }
    const std::vector<WordPool*>& WordPools() const { return _wordPool; }

    void Load(const AssetFields& inFields) override;

private:
    eLanguage _language = eLanguage::English;
    char16_t _languageIcon = u'-';
    std::string _languageName;
    const SimpleLocalizedText* _localizedLanguageName = nullptr;
    Color _languageColor;
    std::vector<WordPool*> _wordPool;
};

#pragma once

#include "LocalizedText.h"

#include "engine/core/Asset.h"

#include <string>
#include <vector>

class LanguagePack;

// A text in every language, made in data:
//   { "SimpleLocalizedText": [ { "id": "Popup_Confirm", "Localizations": [
//       { "Language": "English", "Text": "Confirm" }, { "Language": "Chinese", "Text": "确认" }, ... ] } ] }
// A shipped text names each of the four languages once with a non-empty text; anything else fails loading.
class SimpleLocalizedText : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "SimpleLocalizedText";

    SimpleLocalizedText() = default;
    // A text made in code, for templates and tests; no language is required here.
    explicit SimpleLocalizedText(std::vector<LocalizedText> inLocalizations,
                                 const LanguagePack* inLanguagePack = nullptr);

    // The text of the first entry in the player's display language; the empty string when there is none (no
    // other language stands in). Looked up on every call.
    std::string GetLocalizedString() const;

    // Authoring: replaces the table by one empty entry per language of the pack, numbered by position.
    void InitializeLocalizations();

    const std::vector<LocalizedText>& Localizations() const { return _localizations; }

    // Reads "Localizations" and the optional "LanguagePack" (an id).
    void Load(const AssetFields& inFields) override;

private:
    const LanguagePack* _languagePack = nullptr;
    std::vector<LocalizedText> _localizations;
};

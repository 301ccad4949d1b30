/*
 * Holds one text per language and picks the one for the player's display language at the time of
 * the call. The table comes from the constructor, from Load, which enforces a complete set of
 * languages, or from InitializeLocalizations, which makes blank entries to be filled in.
 */
#include "SimpleLocalizedText.h"

#include "LanguageNames.h"
#include "LanguagePack.h"

#include "engine/core/AssetFields.h"
#include "engine/core/Log.h"
#include "game/profile/PlayerData.h"

#include <array>

SimpleLocalizedText::SimpleLocalizedText(std::vector<LocalizedText> inLocalizations,
                                         const LanguagePack* inLanguagePack)
    : _languagePack(inLanguagePack), _localizations(std::move(inLocalizations))
{
}

std::string SimpleLocalizedText::GetLocalizedString() const
{
    const eLanguage displayLanguage = PlayerData::CurrentData.DisplayLanguage;
    for (const LocalizedText& localization : _localizations)
    {
        if (localization.Language == displayLanguage)
        {
            return localization.Text;
        }
    }
    return {};
}

// Discards the texts held so far. Without a pack the existing table stays as it is.
void SimpleLocalizedText::InitializeLocalizations()
{
    if (_languagePack == nullptr)
    {
        Log::Error("_languagePack is not assigned!");
        return;
    }
    std::vector<LocalizedText> localizations(_languagePack->Languages.size());
    for (std::size_t i = 0; i < localizations.size(); ++i)
    {
        // The position becomes the language, whatever the pack holds there: entry 2 gets the
        // eLanguage of value 2, even if the pack's pointer is null.
        localizations[i].Language = static_cast<eLanguage>(i);
        localizations[i].Name = LanguageNames::NameOf(localizations[i].Language);
    }
    _localizations = std::move(localizations);
}

void SimpleLocalizedText::Load(const AssetFields& inFields)
{
    if (inFields.Has("LanguagePack"))
    {
        inFields.GetReference("LanguagePack", _languagePack);
    }
    // Entries are appended below, so a repeated load must start from an empty table.
    _localizations.clear();
    // One flag per language, set as its entry is read. Duplicates show up during the loop, gaps
    // only after it.
    std::array<bool, EnumValueCount(eLanguage{})> present{};
    for (const AssetFields& entry : inFields.GetObjects("Localizations"))
    {
        LocalizedText localization;
        localization.Language = LanguageNames::Read(entry, "Language");
        localization.Name = LanguageNames::NameOf(localization.Language);
        localization.Text = entry.Get<std::string>("Text");
        if (localization.Text.empty())
        {
            entry.Fail("Text", "the " + localization.Name + " text is empty");
        }
        // The index is in range because Read gives back a value that Parse found in the
        // enumeration.
        bool& seen = present[static_cast<std::size_t>(localization.Language)];
        if (seen)
        {
            // A second entry would never be shown, since the first one wins.
            inFields.Fail("Localizations", "a second " + localization.Name + " text");
        }
        seen = true;
        _localizations.push_back(std::move(localization));
    }
    // With English, Chinese and Tamil read, the flag for Malay is still false and the load fails
    // with "no Malay text".
    for (std::size_t i = 0; i < present.size(); ++i)
    {
        if (!present[i])
        {
            inFields.Fail("Localizations",
                          std::string("no ") + EnumName(static_cast<eLanguage>(i)) + " text");
        }
    }
}

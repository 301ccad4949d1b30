/*
 * Keeps a drop-down and the player's profile in step. Start hooks the change handler, fills the
 * options and then selects the stored language; a pick travels from the drop-down through
 * SelectLanguage to PlayerData. Option index and eLanguage value are the same number, so both
 * directions are plain casts.
 */
#include "LanguageDropdown.h"

#include "Language.h"
#include "SimpleLocalizedText.h"

#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"

void LanguageDropdown::Awake()
{
    DebugUtils::CheckAssign(_dropdown, "_dropdown");
    DebugUtils::CheckAssign(_languagePack, "_languagePack");
}

void LanguageDropdown::Start()
{
    if (!_dropdown || _languagePack == nullptr)
    {
        return;
    }
    // The lambda holds a Handle and tests it because OnDestroy does not take this listener off the
    // drop-down.
    _dropdown->OnValueChanged.AddListener(
        [self = Handle<LanguageDropdown>(this)](int)
        {
            if (self && self->_dropdown)
            {
                self->SelectLanguage(static_cast<eLanguage>(self->_dropdown->Value()));
            }
        });
    // Options come first, so that the stored value has an entry to select.
    PopulateDropdown();
    UpdateLanguageDisplay();
    PlayerData::OnDisplayLanguageChanged.AddListener(this, &LanguageDropdown::PopulateDropdown);
    _listening = true;
}

void LanguageDropdown::OnDestroy()
{
    // Start can return before subscribing; the flag tells whether there is a listener to remove.
    if (_listening)
    {
        PlayerData::OnDisplayLanguageChanged.RemoveListener(this, &LanguageDropdown::PopulateDropdown);
        _listening = false;
    }
}

void LanguageDropdown::PopulateDropdown()
{
    if (!_dropdown || _languagePack == nullptr)
    {
        return;
    }
    _dropdown->ClearOptions();
    for (const Language* language : _languagePack->Languages)
    {
        if (language == nullptr)
        {
            // A blank option holds the place of a null entry: without it, a null at position 1
            // would shift language 2 to option 1.
            _dropdown->AddOption("");
            continue;
        }
        const SimpleLocalizedText* localized = language->LocalizedLanguageName();
        _dropdown->AddOption(_useLocalizedLanguageName && localized != nullptr
                                 ? localized->GetLocalizedString()
                                 : language->LanguageName());
    }
    _dropdown->RefreshShownValue();
}

void LanguageDropdown::UpdateLanguageDisplay()
{
    const eLanguage language = _languageMode == eLanguageMode::Game ? PlayerData::CurrentData.GameLanguage
                                                                    : PlayerData::CurrentData.DisplayLanguage;
    // Set without notifying, so that showing the stored language does not run the handler that
    // writes to the profile.
    _dropdown->SetValueWithoutNotify(static_cast<int>(language));
}

void LanguageDropdown::SelectLanguage(eLanguage inLanguage)
{
    if (_languageMode == eLanguageMode::Game)
    {
        PlayerData::SetGameLanguage(inLanguage);
    }
    else
    {
        PlayerData::SetDisplayLanguage(inLanguage);
    }
}

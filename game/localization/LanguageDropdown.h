#pragma once

#include "LanguagePack.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Dropdown.h"
#include "game/profile/eLanguage.h"

// A drop-down list of the pack's languages bound to the display language or to the game language of the
// profile: it shows the profile's choice and sets it on each change. Option i stands for the language of
// value i.
class LanguageDropdown : public Component
{
public:
    enum class eLanguageMode
    {
        Display = 0,
        Game = 1
    };

    // Set up before the object is created (template code), as the editor would.
    void SetDropdown(Dropdown* inDropdown) { _dropdown = inDropdown; }
    void SetLanguagePack(const LanguagePack* inPack) { _languagePack = inPack; }
    void SetLanguageMode(eLanguageMode inMode) { _languageMode = inMode; }
    void SetUseLocalizedLanguageName(bool inUse) { _useLocalizedLanguageName = inUse; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Fills the options anew in the display language; the selection is not set again.
    void PopulateDropdown();
    void UpdateLanguageDisplay();
    void SelectLanguage(eLanguage inLanguage);

    Handle<Dropdown> _dropdown;
    const LanguagePack* _languagePack = nullptr;
    eLanguageMode _languageMode = eLanguageMode::Display;
    bool _useLocalizedLanguageName = false;
    bool _listening = false;
};

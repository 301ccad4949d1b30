#pragma once

#include "AbstractPlayerDataText.h"
#include "LanguagePack.h"

// A label naming the game language (the language of the memory list words) in the display language.
class GameLanguage : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    // The game language's localized name; empty when the pack lacks that language.
    std::string GetData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetLanguagePack(const LanguagePack* inPack) { _languagePack = inPack; }

protected:
    void Awake() override;

private:
    const LanguagePack* _languagePack = nullptr;
};

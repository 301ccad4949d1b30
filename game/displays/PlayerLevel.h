#pragma once

#include "game/localization/AbstractPlayerDataText.h"

class SimpleLocalizedText;

// The player's level after its localized word: "Level 3".
class PlayerLevel : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    std::string GetData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetLevelText(const SimpleLocalizedText* inLevelText) { _levelText = inLevelText; }

protected:
    void Awake() override;

private:
    const SimpleLocalizedText* _levelText = nullptr;
};

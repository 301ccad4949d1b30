#pragma once

#include "game/localization/AbstractPlayerDataText.h"

class SimpleLocalizedText;

// The experience still needed for the next level: "Next level in 60 XP"; 0 while a level-up is due.
class PlayerRemainingXP : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    std::string GetData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetRequiresText(const SimpleLocalizedText* inRequiresText) { _requiresText = inRequiresText; }
    void SetXPText(const SimpleLocalizedText* inXPText) { _xpText = inXPText; }

protected:
    void Awake() override;

private:
    const SimpleLocalizedText* _requiresText = nullptr;
    const SimpleLocalizedText* _xpText = nullptr;
};

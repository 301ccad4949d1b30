#pragma once

#include "game/localization/AbstractPlayerDataText.h"

class DisplaySettings;
class SimpleLocalizedText;

// How long each memory list word is shown: "Seconds per word: 1.3", with one decimal.
class MemoryListWordDisplayRate : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    std::string GetData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetWordDisplayRateText(const SimpleLocalizedText* inText) { _wordDisplayRateText = inText; }
    void SetDisplaySettings(DisplaySettings* inSettings) { _displaySettings = inSettings; }

protected:
    void Awake() override;

private:
    const SimpleLocalizedText* _wordDisplayRateText = nullptr;
    DisplaySettings* _displaySettings = nullptr;
};

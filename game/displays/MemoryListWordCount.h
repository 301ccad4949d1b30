#pragma once

#include "game/localization/AbstractPlayerDataText.h"

class DisplaySettings;
class SimpleLocalizedText;

// How many words a memory list has: "15 words", "1 word"; a word count of 0 or less (the whole pool) shows
// as 20.
class MemoryListWordCount : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    std::string GetData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetWordsText(const SimpleLocalizedText* inText) { _wordsText = inText; }
    void SetWordText(const SimpleLocalizedText* inText) { _wordText = inText; }
    void SetDisplaySettings(DisplaySettings* inSettings) { _displaySettings = inSettings; }

protected:
    void Awake() override;

private:
    std::string GetWordCount() const;
    bool IsWordCountSingular() const;

    const SimpleLocalizedText* _wordsText = nullptr;
    const SimpleLocalizedText* _wordText = nullptr;
    DisplaySettings* _displaySettings = nullptr;
};

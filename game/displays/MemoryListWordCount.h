#pragma once

#include "game/localization/AbstractPlayerDataText.h"

#include <functional>
#include <utility>

class DisplaySettings;
class SimpleLocalizedText;

// How many words a memory list has: "15 words", "1 word". A limit of 0 or less (the whole pool), or one above
// what the pools hold, shows what the pools hold: "16 words", or "12–16 words" when they differ.
class MemoryListWordCount : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    std::string GetData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetWordsText(const SimpleLocalizedText* inText) { _wordsText = inText; }
    void SetWordText(const SimpleLocalizedText* inText) { _wordText = inText; }
    void SetDisplaySettings(DisplaySettings* inSettings) { _displaySettings = inSettings; }
    // The fewest and most words of the pools of the game language, asked each time the text is written.
    using PoolSizes = std::function<std::pair<int, int>()>;
    void SetPoolSizes(PoolSizes inPoolSizes) { _poolSizes = std::move(inPoolSizes); }

protected:
    void Awake() override;

private:
    std::string GetWordCount() const;
    bool IsWordCountSingular() const;

    const SimpleLocalizedText* _wordsText = nullptr;
    const SimpleLocalizedText* _wordText = nullptr;
    DisplaySettings* _displaySettings = nullptr;
    PoolSizes _poolSizes;
};

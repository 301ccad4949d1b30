#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

// The one settings asset of both tasks, shared by reference: a change made anywhere is seen everywhere.
// Run-time changes are not saved.
class DisplaySettings : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "DisplaySettings";

    // Word limit of one list; 0 or less means the whole pool.
    int WordCount = 0;
    // Seconds each word stays on screen.
    float WordDisplayRate = 1.0f;
    float FirstWordDelay = 0.5f;
    // Seconds between confirming the answers and the reward.
    float ScoreDelay = 2.0f;
    float FalseWordsDelay = 2.0f;
    // Share of a list's words that are shown, 0..1.
    float PercentageOfCorrectWords = 0.8f;
    bool ShuffleWords = true;
    bool LoopList = true;
    // Options show whether they are correct, and answers count toward neither statistics nor rewards.
    bool Cheats = true;
    // Total seconds over which the matching task fades its cards in.
    float CardsFadeDuration = 1.5f;
    float DelayBeforeFlippingBackOnWrongMatch = 1.0f;
    bool RandomizeFirstWordPool = true;
    bool RandomizeFirstCardPool = true;

    Action OnWordDisplayRateChanged;
    Action OnWordCountChanged;

    void SetWordCount(int inNewWordCount);
    void SetWordDisplayRate(float inNewWordDisplayRate);

    // A field missing from the asset file keeps the value of a new asset.
    void Load(const AssetFields& inFields) override;
};

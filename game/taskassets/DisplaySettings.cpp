/*
 * Changes the shared task settings at run time and fills them from asset fields. The two setters
 * store the value first and then raise their event, so a listener that reads the field back gets
 * the new value; loading raises no event.
 */
#include "DisplaySettings.h"

#include "engine/core/AssetFields.h"

void DisplaySettings::SetWordCount(int inNewWordCount)
{
    WordCount = inNewWordCount;
    OnWordCountChanged.Invoke();
}

void DisplaySettings::SetWordDisplayRate(float inNewWordDisplayRate)
{
    WordDisplayRate = inNewWordDisplayRate;
    OnWordDisplayRateChanged.Invoke();
}

void DisplaySettings::Load(const AssetFields& inFields)
{
    // The present value of a field is its own fallback, so a file without WordDisplayRate leaves a
    // new asset at 1.0.
    WordCount = inFields.GetOr("WordCount", WordCount);
    WordDisplayRate = inFields.GetOr("WordDisplayRate", WordDisplayRate);
    FirstWordDelay = inFields.GetOr("FirstWordDelay", FirstWordDelay);
    ScoreDelay = inFields.GetOr("ScoreDelay", ScoreDelay);
    FalseWordsDelay = inFields.GetOr("FalseWordsDelay", FalseWordsDelay);
    PercentageOfCorrectWords = inFields.GetOr("PercentageOfCorrectWords", PercentageOfCorrectWords);
    ShuffleWords = inFields.GetOr("ShuffleWords", ShuffleWords);
    LoopList = inFields.GetOr("LoopList", LoopList);
    Cheats = inFields.GetOr("Cheats", Cheats);
    CardsFadeDuration = inFields.GetOr("CardsFadeDuration", CardsFadeDuration);
    DelayBeforeFlippingBackOnWrongMatch =
        inFields.GetOr("DelayBeforeFlippingBackOnWrongMatch", DelayBeforeFlippingBackOnWrongMatch);
    RandomizeFirstWordPool = inFields.GetOr("RandomizeFirstWordPool", RandomizeFirstWordPool);
    RandomizeFirstCardPool = inFields.GetOr("RandomizeFirstCardPool", RandomizeFirstCardPool);
}

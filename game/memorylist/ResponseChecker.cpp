/*
 * Turns the picks of an answer into an accuracy, an amount of experience and money, and a list of
 * false words. VerifyInput stores only the accuracy, while Reward works through the options one by
 * one, adds up what they earn in static totals and then saves those totals. The totals and the
 * false words are shared static state that keeps its values until the next answer replaces them.
 */
#include "ResponseChecker.h"

#include "Option.h"
#include "OptionChecker.h"
#include "OptionHighlighter.h"

#include "game/profile/GameData.h"

#include "engine/core/GameObject.h"

#include <algorithm>

bool ResponseChecker::AreAllResponsesCorrect(const std::vector<Option*>& inOptions)
{
    return std::all_of(inOptions.begin(), inOptions.end(),
                       [](const Option* option) { return option->IsCorrect(); });
}

void ResponseChecker::VerifyInput(const std::vector<Option*>& inOptionsToVerify)
{
    GameData::AddMemoryListResponseTimeAccuracy(GetInputAccuracy(inOptionsToVerify));
}

float ResponseChecker::GetInputAccuracy(const std::vector<Option*>& inOptionsToCalculate)
{
    const int shown = GetNumberOfCorrectOptions(inOptionsToCalculate);
    int hits = 0;
    int falseWords = 0;
    for (const Option* option : inOptionsToCalculate)
    {
        // The borders are set before the check for no shown words, so they appear even when the
        // result is 0.
        HighlightOptionBorder(*option);
        if (OptionChecker::IsCorrectAndSelected(*option))
        {
            ++hits;
        }
        else if (OptionChecker::IsWrongAndSelected(*option))
        {
            ++falseWords;
        }
    }
    // With no correct option the division below could be 0 / 0, and clamp would let the resulting
    // NaN through.
    if (shown == 0)
    {
        return 0.0f;
    }
    // One division rather than a sum of 1/n steps, which falls just short of 1 for many n.
    return std::clamp(static_cast<float>(hits - falseWords) / static_cast<float>(shown), 0.0f, 1.0f);
}

// Sums per option first, then scales the money by the accuracy. With 4 shown words, 3 of them
// picked and 1 false word, the money is 3 * 20 - 5 - 5 = 50, the accuracy is (3 - 1) / 4 = 0.5,
// and the player gets 25. The experience is 3 * 2 = 6 and is not scaled.
void ResponseChecker::Reward(const std::vector<Option*>& inOptionsToVerify)
{
    // The loop appends false words and adds to the totals, so all three must start empty or the
    // previous answer would be counted again.
    ClearFalseWords();
    _xpToAdd = 0;
    _moneyToAdd = 0;
    for (const Option* option : inOptionsToVerify)
    {
        if (option->IsSelected())
        {
            if (option->IsCorrect())
            {
                OnSelectedCorrectAnswer();
            }
            else
            {
                OnSelectedWrongAnswer(*option);
            }
        }
        else if (option->IsCorrect())
        {
            OnNotSelectedCorrectAnswer();
        }
        else
        {
            OnNotSelectedWrongAnswer();
        }
    }
    // This has to follow the loop, which completes the total; the cast drops the fraction.
    _moneyToAdd = static_cast<int>(GetInputAccuracy(inOptionsToVerify) * static_cast<float>(_moneyToAdd));
    // Experience and diamonds are saved together.
    GameData::SaveOnce(
        []
        {
            GameData::IncreaseXP(_xpToAdd);
            GameData::AddMoney(_moneyToAdd);
            GameData::SetMoneyToAdd(_moneyToAdd);
        });
    GameData::RefreshAllScores();
}

std::vector<std::string> ResponseChecker::GetFalseWords(const std::vector<Option*>& inOptions)
{
    std::vector<std::string> words;
    for (const Option* option : inOptions)
    {
        if (OptionChecker::IsWrongAndSelected(*option))
        {
            words.push_back(option->OptionName());
        }
    }
    return words;
}

// Replaces the list without touching the experience and money totals, which keep the values of the
// last Reward.
void ResponseChecker::RememberFalseWords(const std::vector<Option*>& inOptions)
{
    _falseWords = GetFalseWords(inOptions);
}

int ResponseChecker::GetNumberOfCorrectOptions(const std::vector<Option*>& inOptions)
{
    return static_cast<int>(std::count_if(inOptions.begin(), inOptions.end(),
                                          [](const Option* option) { return option->IsCorrect(); }));
}

void ResponseChecker::HighlightOptionBorder(const Option& inOption)
{
    if (OptionHighlighter* highlighter = inOption.GetGameObject().GetComponent<OptionHighlighter>())
    {
        highlighter->HighlightChecker(inOption.IsCorrect());
    }
}

void ResponseChecker::ClearFalseWords()
{
    _falseWords.clear();
}

void ResponseChecker::OnCorrectAnswer()
{
    _xpToAdd += _reward;
    _moneyToAdd += _reward * 10;
}

// Costs 5 money (2 * 2.5) and no experience, for a false word and for a missed word alike.
void ResponseChecker::OnWrongAnswer()
{
    _moneyToAdd -= static_cast<int>(_reward * 2.5f);
}

void ResponseChecker::OnSelectedCorrectAnswer()
{
    OnCorrectAnswer();
}

void ResponseChecker::OnSelectedWrongAnswer(const Option& inOption)
{
    OnWrongAnswer();
    _falseWords.push_back(inOption.OptionName());
}

void ResponseChecker::OnNotSelectedCorrectAnswer()
{
    OnWrongAnswer();
}

void ResponseChecker::OnNotSelectedWrongAnswer() {}

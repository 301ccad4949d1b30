#pragma once

#include <string>
#include <vector>

class Option;

// Scores a set of answer options: accuracy, the reward, and the false words (picked but never shown).
class ResponseChecker
{
public:
    // The false words of the most recent scored answer, in option order.
    static const std::vector<std::string>& FalseWords() { return _falseWords; }
    static bool SelectedFalseWord() { return !_falseWords.empty(); }

    // Every option is correct (picks are not looked at); true for no options.
    static bool AreAllResponsesCorrect(const std::vector<Option*>& inOptions);
    // Adds the accuracy to the player's history.
    static void VerifyInput(const std::vector<Option*>& inOptionsToVerify);
    // (hits - false words) / shown words, clamped to 0..1, in one division so that a perfect answer is
    // exactly 1; 0 when no option was shown. Shows every option's border on the way.
    static float GetInputAccuracy(const std::vector<Option*>& inOptionsToCalculate);
    // Gives experience and diamonds for the options and renews the false words.
    static void Reward(const std::vector<Option*>& inOptionsToVerify);

    // The words of the options that are picked and not correct, in option order.
    static std::vector<std::string> GetFalseWords(const std::vector<Option*>& inOptions);
    // Makes these options' false words the ones shown, for an answer that is not rewarded (cheats mode).
    static void RememberFalseWords(const std::vector<Option*>& inOptions);

    static int XPToAdd() { return _xpToAdd; }
    static int MoneyToAdd() { return _moneyToAdd; }

private:
    static int GetNumberOfCorrectOptions(const std::vector<Option*>& inOptions);
    static void HighlightOptionBorder(const Option& inOption);
    static void ClearFalseWords();
    static void OnCorrectAnswer();
    static void OnWrongAnswer();
    static void OnSelectedCorrectAnswer();
    static void OnSelectedWrongAnswer(const Option& inOption);
    static void OnNotSelectedCorrectAnswer();
    static void OnNotSelectedWrongAnswer();

    static inline std::vector<std::string> _falseWords;
    static constexpr int _reward = 2;
    static inline int _xpToAdd = 0;
    static inline int _moneyToAdd = 0;
};

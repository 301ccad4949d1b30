#pragma once

#include "CardUtils.h"

#include "game/localization/TextDisplay.h"
#include "game/research/MatchingTurn.h"

#include <string>
#include <vector>

class SimpleLocalizedText;

// Counts and records the turns of a matching round and shows the count after its localized label
// ("Turns: 3"), again in the new language when the display language changes.
class TurnsCounter : public TextDisplay
{
public:
    const std::vector<MatchingTurn>& Turns() const { return _turns; }
    int NumOfTurns() const { return _numOfTurns; }

    // Records the selection (the cards' "RxC" names in list order, joined with ", "), whether it matched, the
    // play time of the judging (the second press), and the card pressed first with the time of its press.
    void AddMatchingTurn(const CardList& inCanClickRevealedCards, bool inMatch, float inTiming,
                         std::string inFirstCard, float inFirstPressTime);
    void IncrementNumOfTurns();
    void ResetNumOfTurns();
    int GetNumOfCorrectTurns() const;
    // Correct records over all records; NaN without records.
    float GetMatchingAccuracy() const;

    // Shows the localized label, ": " and the text.
    void SetDisplayedText(const std::string& inNewText) override;

    // Set up before the object is created (template code), as the editor would.
    void SetTurnsText(const SimpleLocalizedText* inText) { _turnsText = inText; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetNumOfTurns(int inNumOfTurns);
    void Redisplay();

    std::vector<MatchingTurn> _turns;
    int _numOfTurns = 0;
    const SimpleLocalizedText* _turnsText = nullptr;
    std::string _targetDisplayedText = "0";
};

/*
 * Keeps two separate tallies of a round: the shown count, raised by IncrementNumOfTurns, and the
 * recorded turns, added by AddMatchingTurn. Neither call changes the other tally, so a turn needs
 * both for them to agree; ResetNumOfTurns clears the two together. A new count goes through
 * SetNumOfTurns to SetDisplayedText, which puts the localized label in front.
 */
#include "TurnsCounter.h"

#include "game/common/ArrayUtils.h"
#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/PlayerData.h"

void TurnsCounter::Awake()
{
    TextDisplay::Awake();
    DebugUtils::CheckAssign(_turnsText, "_turnsText");
}

void TurnsCounter::Start()
{
    PlayerData::OnDisplayLanguageChanged.AddListener(this, &TurnsCounter::Redisplay);
    Redisplay();
}

void TurnsCounter::OnDestroy()
{
    PlayerData::OnDisplayLanguageChanged.RemoveListener(this, &TurnsCounter::Redisplay);
}

void TurnsCounter::AddMatchingTurn(const CardList& inCanClickRevealedCards, bool inMatch, float inTiming,
                                   std::string inFirstCard, float inFirstPressTime)
{
    std::vector<std::string> names;
    for (const Handle<Card>& card : inCanClickRevealedCards)
    {
        // A card whose handle is empty is left out, so the selection can hold fewer names than the
        // list.
        if (card)
        {
            names.push_back(card->GetGridIndexInText());
        }
    }
    MatchingTurn turn;
    turn.Selection = ArrayUtils::ConvertToString(names);
    turn.Match = inMatch;
    turn.Timing = inTiming;
    turn.FirstCard = std::move(inFirstCard);
    turn.FirstPressTime = inFirstPressTime;
    turn.SecondPressTime = inTiming;
    _turns.push_back(std::move(turn));
}

void TurnsCounter::IncrementNumOfTurns()
{
    SetNumOfTurns(_numOfTurns + 1);
}

void TurnsCounter::ResetNumOfTurns()
{
    SetNumOfTurns(0);
    _turns.clear();
}

void TurnsCounter::SetNumOfTurns(int inNumOfTurns)
{
    _numOfTurns = inNumOfTurns;
    SetDisplayedText(std::to_string(_numOfTurns));
}

int TurnsCounter::GetNumOfCorrectTurns() const
{
    int correct = 0;
    for (const MatchingTurn& turn : _turns)
    {
        correct += turn.Match ? 1 : 0;
    }
    return correct;
}

float TurnsCounter::GetMatchingAccuracy() const
{
    // Divides by the records, not by _numOfTurns: 3 matches in 4 records give 0.75.
    return static_cast<float>(GetNumOfCorrectTurns()) / static_cast<float>(_turns.size());
}

void TurnsCounter::SetDisplayedText(const std::string& inNewText)
{
    // Kept without the label, because Redisplay passes it back through here; storing the composed
    // line would add another label at each language change.
    _targetDisplayedText = inNewText;
    const std::string label = _turnsText != nullptr ? _turnsText->GetLocalizedString() : std::string();
    TextDisplay::SetDisplayedText(label + ": " + inNewText);
}

void TurnsCounter::Redisplay()
{
    SetDisplayedText(_targetDisplayedText);
}

#include "RecordChecker.h"

#include "CardPosition.h"
#include "CsvWriter.h"
#include "MemoryListScore.h"
#include "WordSet.h"
#include "game/research/ResearchRow.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace
{
std::string Quoted(const std::string& inText)
{
    return "\"" + inText + "\"";
}

bool Same(float inLeft, float inRight)
{
    return std::bit_cast<uint32_t>(inLeft) == std::bit_cast<uint32_t>(inRight) ||
           (std::isnan(inLeft) && std::isnan(inRight));
}

std::string Number(float inValue)
{
    const std::string text = CsvWriter::FloatText(inValue);
    return text.empty() ? "NaN" : text;
}

// Replaying the picks and unpicks in order must leave exactly the picked words; a record made before picks
// were kept has none to replay.
void CheckPicks(const MemoryListPacket& inRecord, std::vector<std::string>& outProblems)
{
    if (!inRecord.Picks)
    {
        return;
    }
    std::vector<std::string> picked;
    float previous = 0.0f;
    for (size_t i = 0; i < inRecord.Picks->size(); ++i)
    {
        const MemoryListPick& pick = (*inRecord.Picks)[i];
        const auto found = std::find(picked.begin(), picked.end(), pick.Word);
        if (pick.Picked == (found != picked.end()))
        {
            outProblems.push_back("pick " + std::to_string(i + 1) + ": " + Quoted(pick.Word) +
                                  (pick.Picked ? " is picked again without being unpicked"
                                               : " is unpicked without being picked"));
        }
        else if (pick.Picked)
        {
            picked.push_back(pick.Word);
        }
        else
        {
            picked.erase(found);
        }
        if (!(pick.Time >= previous))
        {
            outProblems.push_back("pick " + std::to_string(i + 1) + ": the time " + Number(pick.Time) +
                                  " s is earlier than the previous pick's " + Number(previous) + " s");
        }
        previous = std::max(previous, pick.Time);
    }
    const WordSet selected(inRecord.SelectedWords);
    const WordSet replayed(picked);
    for (const std::string& word : picked)
    {
        if (!selected.Contains(word))
        {
            outProblems.push_back("the picks leave " + Quoted(word) +
                                  " picked, but it is not among the picked words");
        }
    }
    for (const std::string& word : inRecord.SelectedWords)
    {
        if (!replayed.Contains(word))
        {
            outProblems.push_back("the picked word " + Quoted(word) + " is not left picked by the picks");
        }
    }
}

// A duration or rate of the game is a finite number, never below zero; null only where the game writes it
// for an empty history.
void CheckMeasure(const std::string& inField, float inValue, bool inMayBeMissing,
                  std::vector<std::string>& outProblems)
{
    if (std::isnan(inValue))
    {
        if (!inMayBeMissing)
        {
            outProblems.push_back("the " + inField + " is missing (null)");
        }
    }
    else if (std::isinf(inValue))
    {
        outProblems.push_back("the " + inField + " " + Number(inValue) + " is not a finite number");
    }
    else if (inValue < 0.0f)
    {
        outProblems.push_back("the " + inField + " " + Number(inValue) + " is negative");
    }
}

// Such a record is left out of every upload, so the check names it.
template <class Packet> void CheckColumnWidths(const Packet& inRecord, std::vector<std::string>& outProblems)
{
    if (const auto field = ResearchRow(inRecord, 0).FirstTooLongField())
    {
        outProblems.push_back("the " + std::string(field->Column) + " is " + std::to_string(field->Length) +
                              " characters (UTF-16 units) long, but its database column holds at most " +
                              std::to_string(field->MaxLength) + ", so the upload leaves the record out");
    }
}

void CheckIdentifier(const std::string& inGUID, std::vector<std::string>& outProblems)
{
    if (!RecordChecker::IsIdentifier(inGUID))
    {
        outProblems.push_back("the identifier " + Quoted(inGUID) + " is not 32 hexadecimal digits");
    }
}
} // namespace

bool RecordChecker::IsIdentifier(const std::string& inGUID)
{
    return inGUID.size() == 32 && std::all_of(inGUID.begin(), inGUID.end(),
                                              [](char inDigit) { return std::isxdigit(inDigit) != 0; });
}

std::vector<std::string> RecordChecker::Problems(const MemoryListPacket& inRecord)
{
    std::vector<std::string> problems;
    CheckIdentifier(inRecord.GUID, problems);
    CheckColumnWidths(inRecord, problems);
    const WordSet pool(inRecord.WordPool);
    const WordSet shown(inRecord.WordsShown);
    const WordSet picked(inRecord.SelectedWords);
    const WordSet falseWords(inRecord.FalseMemoryWords);
    for (const std::string& word : inRecord.WordsShown)
    {
        if (!pool.Contains(word))
        {
            problems.push_back("the shown word " + Quoted(word) + " is not in the word pool");
        }
    }
    for (const std::string& word : inRecord.FalseMemoryWords)
    {
        if (shown.Contains(word))
        {
            problems.push_back("the false word " + Quoted(word) + " was shown");
        }
        if (!picked.Contains(word))
        {
            problems.push_back("the false word " + Quoted(word) + " was not picked");
        }
    }
    for (const std::string& word : inRecord.SelectedWords)
    {
        if (!shown.Contains(word) && !falseWords.Contains(word))
        {
            problems.push_back("the picked word " + Quoted(word) +
                               " was never shown but is not among the false words");
        }
    }
    CheckPicks(inRecord, problems);
    CheckMeasure("ResponseTime", inRecord.ResponseTime, false, problems);
    CheckMeasure("AverageResponseTime", inRecord.AverageResponseTime, true, problems);
    CheckMeasure("WordDisplayRate", inRecord.WordDisplayRate, false, problems);
    const MemoryListScore score(inRecord);
    if (!Same(inRecord.Accuracy, score.Accuracy()) && !Same(inRecord.Accuracy, score.SummedAccuracy()))
    {
        problems.push_back("the accuracy " + Number(inRecord.Accuracy) + " does not follow from the words (" +
                           std::to_string(score.Hits()) + " hits, " + std::to_string(score.FalseWords()) +
                           " false words, " + std::to_string(inRecord.WordsShown.size()) +
                           " shown words give " + Number(score.Accuracy()) + ")");
    }
    return problems;
}

std::vector<std::string> RecordChecker::Problems(const MatchingPacket& inRecord)
{
    std::vector<std::string> problems;
    CheckIdentifier(inRecord.GUID, problems);
    CheckColumnWidths(inRecord, problems);
    CheckMeasure("TimeSpent", inRecord.TimeSpent, false, problems);
    int matches = 0;
    for (size_t i = 0; i < inRecord.Turns.size(); ++i)
    {
        const MatchingTurn& turn = inRecord.Turns[i];
        matches += turn.Match ? 1 : 0;
        const std::optional<std::vector<CardPosition>> cards = CardPosition::ParseSelection(turn.Selection);
        if (!cards || cards->size() != 2)
        {
            problems.push_back("turn " + std::to_string(i + 1) + ": the selection " + Quoted(turn.Selection) +
                               " is not two cards");
        }
        if (turn.FirstPressTime > turn.SecondPressTime)
        {
            problems.push_back("turn " + std::to_string(i + 1) + ": the first press at " +
                               Number(turn.FirstPressTime) + " s comes after the second at " +
                               Number(turn.SecondPressTime) + " s");
        }
        CheckMeasure("Timing of turn " + std::to_string(i + 1), turn.Timing, false, problems);
        if (i > 0 && turn.Timing < inRecord.Turns[i - 1].Timing)
        {
            problems.push_back("turn " + std::to_string(i + 1) + ": the timing " + Number(turn.Timing) +
                               " s is earlier than the previous turn's " +
                               Number(inRecord.Turns[i - 1].Timing) + " s");
        }
    }
    // A press of the board's empty card alone counts a turn but records none, so a board with an empty card
    // (cells not a multiple of the group size) may count more turns than it records.
    const std::optional<CardPosition> grid = CardPosition::Parse(inRecord.GridSize);
    if (!grid)
    {
        problems.push_back("the grid size " + Quoted(inRecord.GridSize) + " is not columns x rows");
    }
    if (grid && inRecord.Layout && static_cast<int>(inRecord.Layout->size()) != grid->Row * grid->Column)
    {
        problems.push_back("the layout has " + std::to_string(inRecord.Layout->size()) + " cells, but a " +
                           inRecord.GridSize + " board has " + std::to_string(grid->Row * grid->Column));
    }
    const bool hasEmptyCard = grid && inRecord.NumOfCardsToMatch > 0 &&
                              (grid->Row * grid->Column) % inRecord.NumOfCardsToMatch != 0;
    const int recorded = static_cast<int>(inRecord.Turns.size());
    if (inRecord.NumOfTurns < recorded || (!hasEmptyCard && inRecord.NumOfTurns != recorded))
    {
        problems.push_back("the turn count " + std::to_string(inRecord.NumOfTurns) + " disagrees with the " +
                           std::to_string(recorded) + " turns recorded");
    }
    const float expected = static_cast<float>(matches) / static_cast<float>(recorded);
    if (!Same(inRecord.Accuracy, expected))
    {
        problems.push_back("the accuracy " + Number(inRecord.Accuracy) + " does not follow from the turns (" +
                           std::to_string(matches) + " of " + std::to_string(recorded) + " matched give " +
                           Number(expected) + ")");
    }
    return problems;
}

/*
 * Tests one matching board for contradictions between its turns, grid, layout and totals, and
 * returns them as findings that name the field and give the clashing values. One pass over the
 * turns checks each turn alone and against the one before it, and counts the matches on the way.
 * The checks after the loop then hold the board's own figures against those counts. A failed check
 * adds its finding and the run goes on, so one record can yield several.
 */
#include "MatchingChecks.h"

#include "CardPosition.h"
#include "RecordChecker.h"

std::vector<RecordFinding> MatchingChecks::Findings(const MatchingPacket& inRecord)
{
    std::vector<RecordFinding> problems;
    RecordChecker::CheckMeasure("TimeSpent", inRecord.TimeSpent, false, problems);
    int matches = 0;
    for (size_t i = 0; i < inRecord.Turns.size(); ++i)
    {
        const MatchingTurn& turn = inRecord.Turns[i];
        matches += turn.Match ? 1 : 0;
        // A selection that can't be parsed and one that parses to some other number of cards end
        // in the same finding.
        const std::optional<std::vector<CardPosition>> cards = CardPosition::ParseSelection(turn.Selection);
        if (!cards || cards->size() != 2)
        {
            problems.push_back({"Turns", "turn " + std::to_string(i + 1) + ": the selection " +
                                             RecordChecker::Quoted(turn.Selection) + " is not two cards"});
        }
        if (turn.FirstPressTime > turn.SecondPressTime)
        {
            problems.push_back({"Turns", "turn " + std::to_string(i + 1) + ": the first press at " +
                                             RecordChecker::Number(turn.FirstPressTime) +
                                             " s comes after the second at " +
                                             RecordChecker::Number(turn.SecondPressTime) + " s"});
        }
        RecordChecker::CheckMeasure("Timing of turn " + std::to_string(i + 1), turn.Timing, false, problems);
        // The first turn has no predecessor, so the comparison starts at the second; equal timings
        // pass.
        if (i > 0 && turn.Timing < inRecord.Turns[i - 1].Timing)
        {
            problems.push_back({"Turns", "turn " + std::to_string(i + 1) + ": the timing " +
                                             RecordChecker::Number(turn.Timing) +
                                             " s is earlier than the previous turn's " +
                                             RecordChecker::Number(inRecord.Turns[i - 1].Timing) + " s"});
        }
    }
    // A press of the board's empty card alone counts a turn but records none, so a board with an empty card
    // (cells not a multiple of the group size) may count more turns than it records.
    const std::optional<CardPosition> grid = CardPosition::Parse(inRecord.GridSize);
    if (!grid)
    {
        problems.push_back({"GridSize", "the grid size " + RecordChecker::Quoted(inRecord.GridSize) +
                                            " is not columns x rows"});
    }
    // A 4x3 board needs 12 layout cells. Without a readable grid or a recorded layout there is
    // nothing to compare.
    if (grid && inRecord.Layout && static_cast<int>(inRecord.Layout->size()) != grid->Row * grid->Column)
    {
        problems.push_back({"Layout", "the layout has " + std::to_string(inRecord.Layout->size()) +
                                          " cells, but a " + inRecord.GridSize + " board has " +
                                          std::to_string(grid->Row * grid->Column)});
    }
    // A 5x5 board matched in pairs has 25 % 2 = 1 card left over, a 4x4 board none. The test for
    // more than 0 comes first because the remainder needs a nonzero divisor.
    const bool hasEmptyCard = grid && inRecord.NumOfCardsToMatch > 0 &&
                              (grid->Row * grid->Column) % inRecord.NumOfCardsToMatch != 0;
    const int recorded = static_cast<int>(inRecord.Turns.size());
    // With 10 turns recorded, a count of 12 passes on a 5x5 board of pairs but not on a 4x4 one; a
    // count of 9 fails on both.
    if (inRecord.NumOfTurns < recorded || (!hasEmptyCard && inRecord.NumOfTurns != recorded))
    {
        problems.push_back({"NumOfTurns", "the turn count " + std::to_string(inRecord.NumOfTurns) +
                                              " disagrees with the " + std::to_string(recorded) +
                                              " turns recorded"});
    }
    const float expected = static_cast<float>(matches) / static_cast<float>(recorded);
    if (!RecordChecker::Same(inRecord.Accuracy, expected))
    {
        problems.push_back({"Accuracy", "the accuracy " + RecordChecker::Number(inRecord.Accuracy) +
                                            " does not follow from the turns (" + std::to_string(matches) +
                                            " of " + std::to_string(recorded) + " matched give " +
                                            RecordChecker::Number(expected) + ")"});
    }
    return problems;
}

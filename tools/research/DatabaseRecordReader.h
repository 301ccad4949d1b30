#pragma once

#include "RecordSet.h"
#include "game/research/DeploymentSettings.h"
#include "game/research/MatchingTurn.h"

#include <string>
#include <vector>

// Reads every row of the research database's tables (one per registered record type) back into records, in
// the order the server returns them (the tables have no key, so that order is the server's choice). What the
// upload joined into text is split again: words at ", ", turns at their text form; every column named like a
// plain field of its record (a text, number, flag or word list) fills that field. A word that holds ", "
// therefore comes back as two words, and a turn's timing with the seven significant digits of its text form.
// The game's login may insert any row, so a row that is no record is left out and named; every other row is
// read.
class DatabaseRecordReader
{
public:
    // A row left out: its table, its place in the server's order (1 for the first) and its GUID, which
    // together name it in a table without key.
    struct SkippedRow
    {
        std::string Table;
        size_t Row = 0;
        std::string GUID;
        std::string Reason;

        // "row 2 of CardMatchingData (GUID ...) is left out: ..."
        std::string Text() const;
    };

    // False, with the reason (never the password), when the login or a query fails.
    // outRecords holds one set per registered analysis, in RecordAnalyses' order.
    static bool Read(const DeploymentSettings& inSettings, std::vector<RecordSet>& outRecords,
                     std::vector<SkippedRow>& outSkipped, std::string& outError);

    // The turns of a "Turns" column ("[Selection: 1x1, 1x2, Match: True, Timing: 2.5], [...]"); false when
    // the text is not of that form. Turns that hold only their presses (the TurnPresses column came first)
    // keep them, and then false when their number differs; other turns are replaced.
    static bool ParseTurns(const std::string& inText, std::vector<MatchingTurn>& ioTurns);
    // The turns' presses of a "TurnPresses" column (a JSON array, one object per turn: FirstCard,
    // FirstPressTime, SecondPressTime, a time not measured as null) into the turns, made when the Turns
    // column comes later. Empty text (a record made before presses were kept) leaves them unmeasured. False
    // when the text is not such an array or its number of turns differs from the turns read.
    static bool ParsePresses(const std::string& inText, std::vector<MatchingTurn>& ioTurns);
};

#pragma once

#include "game/research/DeploymentSettings.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <string>
#include <vector>

// Reads every row of the research database's two tables back into records, in the order the server returns
// them (the tables have no key, so that order is the server's choice). What the upload joined into text is
// split again: words at ", ", turns at their text form. A word that holds ", " therefore comes back as two
// words, and a turn's timing with the seven significant digits of its text form.
class DatabaseRecordReader
{
public:
    // False, with the reason (never the password), when the login or a query fails.
    static bool Read(const DeploymentSettings& inSettings, std::vector<MemoryListPacket>& outMemoryList,
                     std::vector<MatchingPacket>& outMatching, std::string& outError);

    // The turns of a "Turns" column ("[Selection: 1x1, 1x2, Match: True, Timing: 2.5], [...]"); false when
    // the text is not of that form.
    static bool ParseTurns(const std::string& inText, std::vector<MatchingTurn>& outTurns);
};

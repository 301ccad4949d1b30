#pragma once

#include "CsvWriter.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <string>
#include <vector>

// The six tidy tables of a study, one observation per row: answers, the words of each answer's pool, each
// answer's picks, boards, turns and the cells of each board. Answers and boards are keyed by installation
// and their number within it (RecordNumbering); the other tables repeat those keys.
class ResearchTables
{
public:
    struct Table
    {
        std::string FileName;
        CsvWriter Csv;
    };

    ResearchTables(const std::vector<MemoryListPacket>& inMemoryList,
                   const std::vector<MatchingPacket>& inMatching);

    const std::vector<Table>& Tables() const { return _tables; }
    // Records left out as repeats of earlier ones.
    size_t Repeats() const { return _repeats; }

    // Replaces each table file of the folder whole, so that a failed export leaves the earlier file. Throws
    // std::runtime_error naming the file that could not be written.
    void Write(const std::string& inFolder) const;

private:
    // Each returns the number of repeats it left out.
    size_t AddMemoryList(const std::vector<MemoryListPacket>& inRecords);
    size_t AddMatching(const std::vector<MatchingPacket>& inRecords);

    std::vector<Table> _tables;
    size_t _repeats = 0;
};

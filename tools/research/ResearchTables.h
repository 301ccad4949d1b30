#pragma once

#include "CsvWriter.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <fstream>
#include <string>
#include <vector>

// The six tidy tables of a study, one observation per row: answers, the words of each answer's pool, each
// answer's picks, boards, turns and the cells of each board. Answers and boards are keyed by installation and
// their number within it (RecordNumbering); the other tables repeat those keys. Rows go to files as they are
// made, so a study of any size is written in bounded memory: each table to a temporary file beside its place,
// which Commit() puts in place, so that a failed export leaves the earlier tables as they were. The two tasks
// fill tables of their own and may be added from two threads, one per task.
class ResearchTables
{
public:
    struct Table
    {
        std::string FileName;
        CsvWriter Csv;
        std::string Path;
        std::string PartPath;
        std::ofstream File;
    };

    // Throws std::runtime_error naming the file that cannot be made.
    explicit ResearchTables(const std::string& inFolder);
    // Removes the temporary files when the tables were not committed.
    ~ResearchTables();
    ResearchTables(const ResearchTables&) = delete;
    ResearchTables& operator=(const ResearchTables&) = delete;

    void Add(const MemoryListPacket& inRecord, int inNumber);
    void Add(const MatchingPacket& inRecord, int inNumber);

    // Writes what is left and replaces each table file of the folder whole. Throws std::runtime_error naming
    // the file that could not be written.
    void Commit();

    const std::vector<Table>& Tables() const { return _tables; }

private:
    // Hands the rows made so far to the table's file once they fill a buffer.
    void Drain(Table& ioTable, bool inAll);

    std::vector<Table> _tables;
    bool _committed = false;
};

#pragma once

#include "CsvWriter.h"
#include "RecordAnalysis.h"

#include <fstream>
#include <string>
#include <vector>

// The tidy tables of a study, one observation per row, as each registered task's analysis names them (the
// memory list: answers, the words of each answer's pool, each answer's picks; matching: boards, turns and
// the cells of each board). A task's main rows are keyed by installation and their number within it
// (RecordNumbering); its other tables repeat those keys. Rows go to files as they are made, so a study of any
// size is written in bounded memory: each table to a temporary file beside its place, which Commit() puts in
// place, so that a failed export leaves the earlier tables as they were. Each task fills tables of its own,
// so the tasks may be added from threads of their own, one per task.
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

    void Add(const RecordRef& inRecord, int inNumber);

    // Writes what is left and replaces each table file of the folder whole. Throws std::runtime_error naming
    // the file that could not be written.
    void Commit();

    const std::vector<Table>& Tables() const { return _tables; }

private:
    // Hands the rows made so far to the table's file once they fill a buffer.
    void Drain(Table& ioTable, bool inAll);

    // In the export's order (RecordAnalyses::ExportTables).
    std::vector<Table> _tables;
    // Per analysis, in RecordAnalyses' order: its tables' writers, in the order of its Tables.
    std::vector<std::vector<CsvWriter*>> _writers;
    std::vector<std::vector<Table*>> _ofAnalysis;
    bool _committed = false;
};

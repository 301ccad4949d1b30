/*
 * Turns study records into CSV rows spread over the tables of their tasks. The constructor opens a
 * temporary file for each table and notes which tables each analysis fills. Add() then lets a
 * record's analysis append rows and passes on buffers that have filled up, and Commit() writes the
 * rest and renames the files. Unless Commit() ran to its end, the destructor deletes the temporary
 * files.
 */
#include "ResearchTables.h"

#include "RecordAnalyses.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace
{
// Rows wait in memory up to this many bytes before they go to their file.
constexpr size_t BUFFER_BYTES = size_t{1} << 20;

std::vector<std::string_view> Header(const RecordAnalysis::Table& inTable)
{
    std::vector<std::string_view> header;
    for (const Codebook::Column& column : inTable.Columns)
    {
        header.push_back(column.Name);
    }
    return header;
}
} // namespace

ResearchTables::ResearchTables(const std::string& inFolder)
{
    const std::vector<const RecordAnalysis::Table*> tables = RecordAnalyses::ExportTables();
    // Reserved, so that the writers' addresses stay.
    _tables.reserve(tables.size());
    for (const RecordAnalysis::Table* table : tables)
    {
        _tables.push_back({table->FileName, CsvWriter(Header(*table)), {}, {}, {}});
    }
    for (const RecordAnalysis& analysis : RecordAnalyses::All())
    {
        std::vector<CsvWriter*>& writers = _writers.emplace_back();
        std::vector<Table*>& own = _ofAnalysis.emplace_back();
        for (const RecordAnalysis::Table& table : analysis.Tables)
        {
            // Matched by address, so ExportTables() must point at the very Table objects that
            // All() holds; an equal copy would not be found, and the index would run past the end.
            const size_t at =
                static_cast<size_t>(std::find(tables.begin(), tables.end(), &table) - tables.begin());
            writers.push_back(&_tables[at].Csv);
            own.push_back(&_tables[at]);
        }
    }
    std::filesystem::create_directories(inFolder);
    for (Table& table : _tables)
    {
        table.Path = (std::filesystem::path(inFolder) / table.FileName).string();
        // Beside its place, so that putting it there is a rename within one file system.
        table.PartPath = table.Path + "." + std::to_string(::getpid()) + ".partial";
        table.File.open(table.PartPath, std::ios::binary | std::ios::trunc);
        if (!table.File)
        {
            throw std::runtime_error("cannot write " + table.PartPath);
        }
    }
}

ResearchTables::~ResearchTables()
{
    if (_committed)
    {
        return;
    }
    for (Table& table : _tables)
    {
        table.File.close();
        // The error code form keeps the destructor from throwing, and a file that a half-finished
        // Commit() has already renamed is simply no longer there.
        std::error_code ignored;
        std::filesystem::remove(table.PartPath, ignored);
    }
}

void ResearchTables::Drain(Table& ioTable, bool inAll)
{
    // Tested after a whole record, so the text can exceed BUFFER_BYTES by that record's rows.
    if (inAll || ioTable.Csv.Result().size() >= BUFFER_BYTES)
    {
        ioTable.File << ioTable.Csv.TakeText();
    }
}

void ResearchTables::Add(const RecordRef& inRecord, int inNumber)
{
    const size_t analysis = RecordAnalyses::IndexOf(*inRecord.Analysis);
    inRecord.Analysis->AddRows(inRecord.Record, inNumber, _writers[analysis]);
    for (Table* table : _ofAnalysis[analysis])
    {
        Drain(*table, false);
    }
}

void ResearchTables::Commit()
{
    for (Table& table : _tables)
    {
        Drain(table, true);
        table.File.flush();
        table.File.close();
        // A stream keeps its error state, so this one test also covers the writes of every earlier
        // Drain().
        if (!table.File)
        {
            throw std::runtime_error("cannot write " + table.Path);
        }
    }
    // Renaming starts only once every table is written in full, so a failed write leaves all the
    // earlier files in place.
    for (Table& table : _tables)
    {
        std::error_code error;
        std::filesystem::rename(table.PartPath, table.Path, error);
        if (error)
        {
            throw std::runtime_error("cannot write " + table.Path + ": " + error.message());
        }
    }
    _committed = true;
}

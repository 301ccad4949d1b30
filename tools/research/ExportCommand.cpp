#include "ExportCommand.h"

#include "CommandLine.h"
#include "DatabaseRecordReader.h"
#include "PrintableText.h"
#include "RecordChecker.h"
#include "RecordFile.h"
#include "RecordFileGuard.h"
#include "RecordSources.h"
#include "ResearchTables.h"

#include <future>
#include <ostream>
#include <stdexcept>

namespace
{
constexpr const char* DB_CONFIG = "--db-config";
constexpr const char* OUT = "--out";

// The files are parsed side by side, since parsing is most of an export's time; records keep the order given.
bool ReadFiles(const std::vector<std::string>& inPaths, std::vector<MemoryListPacket>& outMemoryList,
               std::vector<MatchingPacket>& outMatching, std::string& outError)
{
    std::vector<std::future<RecordFile>> reads;
    for (const std::string& path : inPaths)
    {
        reads.push_back(std::async(std::launch::async, [path] { return RecordFile::Read(path); }));
    }
    for (std::future<RecordFile>& read : reads)
    {
        RecordFile file = read.get();
        if (!file.Damage.empty())
        {
            outError = file.Path + " is damaged (" + file.Damage + "); \"solvenne check\" tells more";
            return false;
        }
        std::move(file.MemoryList.begin(), file.MemoryList.end(), std::back_inserter(outMemoryList));
        std::move(file.Matching.begin(), file.Matching.end(), std::back_inserter(outMatching));
    }
    return true;
}

template <class Packet> size_t CountInconsistent(const std::vector<Packet>& inRecords)
{
    size_t count = 0;
    for (const Packet& record : inRecords)
    {
        count += RecordChecker::Problems(record).empty() ? 0 : 1;
    }
    return count;
}
} // namespace

int ExportCommand::Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                       std::ostream& outErrors)
{
    CommandLine commandLine;
    std::string error;
    if (!commandLine.Parse(inArguments, {RecordSources::DATA_DIR, DB_CONFIG, OUT}, error))
    {
        outErrors << "solvenne export: " << error << "\n" << USAGE;
        return 1;
    }
    if (commandLine.WantsHelp())
    {
        outOutput << USAGE;
        return 0;
    }
    const bool fromDatabase = commandLine.Has(DB_CONFIG);
    if (!commandLine.Has(OUT) ||
        (fromDatabase && (commandLine.Has(RecordSources::DATA_DIR) || !commandLine.Positional().empty())))
    {
        outErrors << "solvenne export: give --out, and either record files or --db-config\n" << USAGE;
        return 1;
    }
    std::vector<MemoryListPacket> memoryList;
    std::vector<MatchingPacket> matching;
    try
    {
        std::vector<std::string> paths;
        std::vector<DatabaseRecordReader::SkippedRow> skipped;
        const bool read =
            fromDatabase ? DatabaseRecordReader::Read(DeploymentSettings::Load(commandLine.Value(DB_CONFIG)),
                                                      memoryList, matching, skipped, error)
                         : RecordSources::Collect(commandLine, paths, error) &&
                               ReadFiles(paths, memoryList, matching, error);
        if (!read)
        {
            outErrors << "solvenne export: " << PrintableText::ForTerminal(error) << "\n";
            return 1;
        }
        // Counted while the tables are built.
        std::future<size_t> inconsistent = std::async(
            std::launch::async, [&] { return CountInconsistent(memoryList) + CountInconsistent(matching); });
        const ResearchTables tables(memoryList, matching);
        for (const ResearchTables::Table& table : tables.Tables())
        {
            if (!RecordFileGuard::MayWrite(paths, commandLine.Value(OUT) + "/" + table.FileName, error))
            {
                outErrors << "solvenne export: " << PrintableText::ForTerminal(error) << "\n";
                return 1;
            }
        }
        tables.Write(commandLine.Value(OUT));
        for (const ResearchTables::Table& table : tables.Tables())
        {
            outOutput << table.FileName << ": " << table.Csv.RowCount() << " rows\n";
        }
        for (const DatabaseRecordReader::SkippedRow& row : skipped)
        {
            outOutput << PrintableText::ForTerminal(row.Text()) << "\n";
        }
        if (tables.Repeats() > 0)
        {
            outOutput << tables.Repeats() << " repeated records left out\n";
        }
        if (const size_t count = inconsistent.get(); count > 0)
        {
            outOutput << count << " records are inconsistent; \"solvenne check\" lists them\n";
        }
    }
    catch (const std::runtime_error& failure)
    {
        outErrors << "solvenne export: " << PrintableText::ForTerminal(failure.what()) << "\n";
        return 1;
    }
    return 0;
}

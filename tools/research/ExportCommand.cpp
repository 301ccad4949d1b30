#include "ExportCommand.h"

#include "Codebook.h"
#include "CommandLine.h"
#include "DatabaseRecordReader.h"
#include "RecordChecker.h"
#include "RecordNumbering.h"
#include "RecordSources.h"
#include "RecordStream.h"
#include "ResearchTables.h"
#include "StudySource.h"
#include "engine/core/TextFile.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace
{
constexpr const char* OUT = "--out";

// What passes through the tables: each record once, numbered, and the counts the command reports.
class TableFiller
{
public:
    explicit TableFiller(ResearchTables& ioTables) : _tables(ioTables) {}

    template <class Packet> void Add(const Packet& inRecord)
    {
        _inconsistent += RecordChecker::Problems(inRecord).empty() ? 0 : 1;
        const std::optional<int> number =
            (std::is_same_v<Packet, MemoryListPacket> ? _memoryList : _matching).Next(inRecord);
        if (number)
        {
            _tables.Add(inRecord, *number);
        }
        else
        {
            ++_repeats;
        }
    }

    size_t Repeats() const { return _repeats; }
    size_t Inconsistent() const { return _inconsistent; }

private:
    ResearchTables& _tables;
    RecordNumbering _memoryList;
    RecordNumbering _matching;
    size_t _repeats = 0;
    size_t _inconsistent = 0;
};

// One file after the other, each record as it is parsed, so that memory holds one file's text at a time.
bool FillFromFiles(const std::vector<std::string>& inPaths, TableFiller& ioFiller, std::string& outError)
{
    for (const std::string& path : inPaths)
    {
        RecordStream stream(path);
        const auto add = [&](const auto& inRecord) { ioFiller.Add(inRecord); };
        const bool sound = stream.Damage().empty() &&
                           (stream.Kind() == eRecordKind::Matching ? stream.ForEach<MatchingPacket>(add)
                                                                   : stream.ForEach<MemoryListPacket>(add));
        if (!sound)
        {
            outError = path + " is damaged (" + stream.Damage() + "); \"solvenne check\" tells more";
            return false;
        }
    }
    return true;
}

bool FillFromDatabase(const std::string& inConfig, TableFiller& ioFiller, std::string& outError)
{
    std::vector<MemoryListPacket> memoryList;
    std::vector<MatchingPacket> matching;
    if (!DatabaseRecordReader::Read(DeploymentSettings::Load(inConfig), memoryList, matching, outError))
    {
        return false;
    }
    for (const MemoryListPacket& record : memoryList)
    {
        ioFiller.Add(record);
    }
    for (const MatchingPacket& record : matching)
    {
        ioFiller.Add(record);
    }
    return true;
}
} // namespace

int ExportCommand::Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                       std::ostream& outErrors)
{
    CommandLine commandLine;
    std::string error;
    std::set<std::string> options = StudySource::Options();
    options.insert(OUT);
    if (!commandLine.Parse(inArguments, options, error))
    {
        outErrors << "solvenne export: " << error << "\n" << USAGE;
        return 1;
    }
    if (commandLine.WantsHelp())
    {
        outOutput << USAGE;
        return 0;
    }
    const bool fromDatabase = commandLine.Has(StudySource::DB_CONFIG);
    if (!commandLine.Has(OUT) ||
        (fromDatabase && (commandLine.Has(RecordSources::DATA_DIR) || !commandLine.Positional().empty())))
    {
        outErrors << "solvenne export: give --out, and either record files or --db-config\n" << USAGE;
        return 1;
    }
    try
    {
        std::vector<std::string> paths;
        if (!fromDatabase && !RecordSources::Collect(commandLine, paths, error))
        {
            outErrors << "solvenne export: " << error << "\n";
            return 1;
        }
        ResearchTables tables(commandLine.Value(OUT));
        TableFiller filler(tables);
        const bool filled = fromDatabase
                                ? FillFromDatabase(commandLine.Value(StudySource::DB_CONFIG), filler, error)
                                : FillFromFiles(paths, filler, error);
        if (!filled)
        {
            outErrors << "solvenne export: " << error << "\n";
            return 1;
        }
        tables.Commit();
        TextFile::WriteAtomically(
            (std::filesystem::path(commandLine.Value(OUT)) / Codebook::FILE_NAME).string(), Codebook::Csv());
        for (const ResearchTables::Table& table : tables.Tables())
        {
            outOutput << table.FileName << ": " << table.Csv.RowCount() << " rows\n";
        }
        outOutput << Codebook::FILE_NAME << ": what each of their " << Codebook::Columns().size()
                  << " columns holds\n";
        if (filler.Repeats() > 0)
        {
            outOutput << filler.Repeats() << " repeated records left out\n";
        }
        if (filler.Inconsistent() > 0)
        {
            outOutput << filler.Inconsistent()
                      << " records are inconsistent; \"solvenne check\" lists them\n";
        }
    }
    catch (const std::runtime_error& failure)
    {
        outErrors << "solvenne export: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

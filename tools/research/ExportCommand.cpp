#include "ExportCommand.h"

#include "Codebook.h"
#include "CommandLine.h"
#include "DatabaseRecordReader.h"
#include "PrintableText.h"
#include "RecordChecker.h"
#include "RecordFile.h"
#include "RecordFileGuard.h"
#include "RecordNumbering.h"
#include "RecordSources.h"
#include "RecordStream.h"
#include "ResearchTables.h"
#include "StudySource.h"
#include "engine/core/TextFile.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <set>
#include <stdexcept>

namespace
{
constexpr const char* OUT = "--out";

// What a record's own values tell, worked out before the records are taken in order.
struct RecordFacts
{
    bool Consistent = true;
    RecordNumbering::Digest Digest;

    template <class Packet> static RecordFacts Of(const Packet& inRecord)
    {
        return {RecordChecker::Problems(inRecord).empty(), RecordNumbering::DigestOf(inRecord)};
    }
};

// What passes through the tables of one task: each record once, numbered, and the counts the command reports.
class TableFiller
{
public:
    explicit TableFiller(ResearchTables& ioTables) : _tables(ioTables) {}

    template <class Packet> void Add(const Packet& inRecord, const RecordFacts& inFacts)
    {
        _inconsistent += inFacts.Consistent ? 0 : 1;
        if (const std::optional<int> number = _numbering.Next(inRecord.GUID, inFacts.Digest))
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
    RecordNumbering _numbering;
    size_t _repeats = 0;
    size_t _inconsistent = 0;
};

// The task of a file, told from its start, so that each task's files can be read apart.
std::optional<eRecordKind> PeekKind(const std::string& inPath)
{
    constexpr size_t HEAD = 64 * 1024;
    std::ifstream file(inPath, std::ios::binary);
    std::string head(HEAD, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return RecordFile::KindOf(inPath, head);
}

// One file after the other, each record as it is parsed, so that memory holds one file's text at a time.
template <class Packet>
bool FillFromFiles(const std::vector<std::string>& inPaths, TableFiller& ioFiller, std::string& outError)
{
    for (const std::string& path : inPaths)
    {
        RecordStream stream(path);
        // The records are checked and digested on the threads that parse them.
        if (!stream.Damage().empty() ||
            !stream.ForEach<Packet>(RecordFacts::Of<Packet>,
                                    [&](const Packet& inRecord, const RecordFacts& inFacts)
                                    { ioFiller.Add(inRecord, inFacts); }))
        {
            outError = path + " is damaged (" + stream.Damage() + "); \"solvenne check\" tells more";
            return false;
        }
    }
    return true;
}

// The two tasks fill tables of their own, so their files are read side by side.
bool FillFromFiles(const std::vector<std::string>& inPaths, TableFiller& ioMemoryList,
                   TableFiller& ioMatching, std::string& outError)
{
    std::vector<std::string> memoryListPaths, matchingPaths;
    for (const std::string& path : inPaths)
    {
        (PeekKind(path) == eRecordKind::Matching ? matchingPaths : memoryListPaths).push_back(path);
    }
    std::string matchingError;
    std::future<bool> matching =
        std::async(std::launch::async,
                   [&] { return FillFromFiles<MatchingPacket>(matchingPaths, ioMatching, matchingError); });
    const bool memoryList = FillFromFiles<MemoryListPacket>(memoryListPaths, ioMemoryList, outError);
    if (!matching.get() && memoryList)
    {
        outError = matchingError;
        return false;
    }
    return memoryList;
}

bool FillFromDatabase(const std::string& inConfig, TableFiller& ioMemoryList, TableFiller& ioMatching,
                      std::vector<DatabaseRecordReader::SkippedRow>& outSkipped, std::string& outError)
{
    std::vector<MemoryListPacket> memoryList;
    std::vector<MatchingPacket> matching;
    if (!DatabaseRecordReader::Read(DeploymentSettings::Load(inConfig), memoryList, matching, outSkipped,
                                    outError))
    {
        return false;
    }
    for (const MemoryListPacket& record : memoryList)
    {
        ioMemoryList.Add(record, RecordFacts::Of(record));
    }
    for (const MatchingPacket& record : matching)
    {
        ioMatching.Add(record, RecordFacts::Of(record));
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
        std::vector<DatabaseRecordReader::SkippedRow> skipped;
        if (!fromDatabase && !RecordSources::Collect(commandLine, paths, error))
        {
            outErrors << "solvenne export: " << PrintableText::ForTerminal(error) << "\n";
            return 1;
        }
        // No table may land on a record file, the ones read included; checked before any file is made.
        std::set<std::string> outputs = {Codebook::FILE_NAME};
        for (const Codebook::Column& column : Codebook::Columns())
        {
            outputs.insert(column.Table);
        }
        for (const std::string& output : outputs)
        {
            if (!RecordFileGuard::MayWrite(paths, commandLine.Value(OUT) + "/" + output, error))
            {
                outErrors << "solvenne export: " << PrintableText::ForTerminal(error) << "\n";
                return 1;
            }
        }
        ResearchTables tables(commandLine.Value(OUT));
        TableFiller memoryList(tables), matching(tables);
        const bool filled = fromDatabase ? FillFromDatabase(commandLine.Value(StudySource::DB_CONFIG),
                                                            memoryList, matching, skipped, error)
                                         : FillFromFiles(paths, memoryList, matching, error);
        if (!filled)
        {
            outErrors << "solvenne export: " << PrintableText::ForTerminal(error) << "\n";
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
        for (const DatabaseRecordReader::SkippedRow& row : skipped)
        {
            outOutput << PrintableText::ForTerminal(row.Text()) << "\n";
        }
        if (const size_t repeats = memoryList.Repeats() + matching.Repeats(); repeats > 0)
        {
            outOutput << repeats << " repeated records left out\n";
        }
        if (const size_t inconsistent = memoryList.Inconsistent() + matching.Inconsistent(); inconsistent > 0)
        {
            outOutput << inconsistent << " records are inconsistent; \"solvenne check\" lists them\n";
        }
    }
    catch (const std::runtime_error& failure)
    {
        outErrors << "solvenne export: " << PrintableText::ForTerminal(failure.what()) << "\n";
        return 1;
    }
    return 0;
}

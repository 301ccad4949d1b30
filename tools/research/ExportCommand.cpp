/*
 * Turns the command's arguments into CSV tables in one folder. Run settles the arguments, the
 * sources and the output names first, then lets one TableFiller per registered task pass records
 * into a shared ResearchTables, and commits only when all of them have succeeded. Record files are
 * read with the tasks side by side, database records one after the other on the calling thread.
 * Both ways end in TableFiller::Add, which numbers the records and drops repeats.
 */
#include "ExportCommand.h"

#include "Codebook.h"
#include "CommandLine.h"
#include "DatabaseRecordReader.h"
#include "PrintableText.h"
#include "RecordAnalyses.h"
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

// What passes through the tables of one task: each record once, numbered, and the counts the command reports.
class TableFiller
{
public:
    explicit TableFiller(ResearchTables& ioTables) : _tables(ioTables) {}

    // An inconsistent record is counted and still written. The count comes before the test for
    // repeats, so an inconsistent record met twice adds 2.
    void Add(const RecordRef& inRecord, const RecordAnalysis::Prepared& inPrepared)
    {
        _inconsistent += inPrepared.Consistent ? 0 : 1;
        // Next gives no number for a repeat, which it judges by the GUID and the digest of the
        // content. The test is whether there is a number, not whether it differs from 0.
        if (const std::optional<int> number =
                _numbering.Next(inRecord.Analysis->FactsOf(inRecord.Record).GUID, inPrepared.Digest))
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
    // One object for the fillers of all tasks, and Add reaches it from several threads at once:
    // anything in it that two tasks came to share would need a lock.
    ResearchTables& _tables;
    RecordNumbering _numbering;
    size_t _repeats = 0;
    size_t _inconsistent = 0;
};

// The task of a file, told from its start, so that each task's files can be read apart.
const RecordAnalysis* PeekKind(const std::string& inPath)
{
    constexpr size_t HEAD = 64 * 1024;
    std::ifstream file(inPath, std::ios::binary);
    std::string head(HEAD, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early, and gcount tells how much came. Cutting
    // the rest off keeps the padding zeros from KindOf; a file that cannot be opened leaves an
    // empty head.
    head.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return RecordFile::KindOf(inPath, head);
}

// One file after the other, each record as it is parsed, so that memory holds one file's text at a time.
bool FillFromFiles(const RecordAnalysis& inAnalysis, const std::vector<std::string>& inPaths,
                   TableFiller& ioFiller, std::string& outError)
{
    for (const std::string& path : inPaths)
    {
        // Damage may show when the stream is opened or only part way through, so it is tested
        // before the parsing and read again for the message. Records added before the damage stay
        // in the tables in memory, but Run then returns before Commit.
        RecordStream stream(path);
        // The records are checked and digested on the threads that parse them.
        if (!stream.Damage().empty() ||
            !inAnalysis.StreamPrepared(stream,
                                       [&](const void* inRecord, const RecordAnalysis::Prepared& inPrepared)
                                       { ioFiller.Add(inAnalysis.Ref(inRecord), inPrepared); }))
        {
            outError = path + " is damaged (" + stream.Damage() + "); \"solvenne check\" tells more";
            return false;
        }
    }
    return true;
}

// Each task fills tables of its own, so the tasks' files are read side by side. A file of no known task is
// read as the first task's, which finds its damage.
bool FillFromFiles(const std::vector<std::string>& inPaths, std::vector<TableFiller>& ioFillers,
                   std::string& outError)
{
    const std::vector<RecordAnalysis>& analyses = RecordAnalyses::All();
    // Within a task the files keep the order in which they were given, since records are numbered
    // as they arrive.
    std::vector<std::vector<std::string>> paths(analyses.size());
    for (const std::string& path : inPaths)
    {
        const RecordAnalysis* kind = PeekKind(path);
        paths[kind ? RecordAnalyses::IndexOf(*kind) : 0].push_back(path);
    }
    // One text for each task, all made before the threads start: each thread writes only its own
    // element, so no lock is needed.
    std::vector<std::string> errors(analyses.size());
    // Must stay declared after paths and errors. A future from std::async waits in its destructor,
    // so when an exception leaves this function the threads have ended before the vectors they
    // refer to are destroyed.
    std::vector<std::future<bool>> others;
    for (size_t i = 1; i < analyses.size(); ++i)
    {
        // The index is captured by value because the loop changes it while the threads run.
        others.push_back(
            std::async(std::launch::async,
                       [&, i] { return FillFromFiles(analyses[i], paths[i], ioFillers[i], errors[i]); }));
    }
    // The first task is read on the calling thread, so one thread fewer is started than there are
    // tasks.
    bool filled = FillFromFiles(analyses[0], paths[0], ioFillers[0], errors[0]);
    for (size_t i = 1; i < analyses.size(); ++i)
    {
        // get() stands before the && so that every thread is waited for even after a failure. It
        // also rethrows an exception of its thread here, from where it reaches the catch in Run.
        filled = others[i - 1].get() && filled;
    }
    // The first task's error first, as the files were given.
    for (const std::string& error : errors)
    {
        if (!error.empty())
        {
            outError = error;
            break;
        }
    }
    return filled;
}

bool FillFromDatabase(const std::string& inConfig, std::vector<TableFiller>& ioFillers,
                      std::vector<DatabaseRecordReader::SkippedRow>& outSkipped, std::string& outError)
{
    std::vector<RecordSet> records;
    if (!DatabaseRecordReader::Read(DeploymentSettings::Load(inConfig), records, outSkipped, outError))
    {
        return false;
    }
    // Read gives one set per analysis in the order of RecordAnalyses, so one index serves the
    // sets, the analyses and the fillers.
    for (size_t i = 0; i < records.size(); ++i)
    {
        const RecordAnalysis& analysis = RecordAnalyses::All()[i];
        for (size_t record = 0; record < records[i].Size(); ++record)
        {
            const RecordRef ref = analysis.Ref(records[i].At(record));
            // These records come without the check and digest that the file streams prepare, so
            // both are worked out here.
            ioFillers[i].Add(ref, {RecordChecker::Problems(ref).empty(), RecordNumbering::DigestOf(ref)});
        }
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
    // Asked before the required options are tested, so that help can be had without --out.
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
        // The codebook lists columns, so a table's name comes up once for each of its columns; the
        // set keeps it once.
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
        // The vector copies one filler: the copies refer to the same tables, but each has its own
        // numbering and counts.
        std::vector<TableFiller> fillers(RecordAnalyses::All().size(), TableFiller(tables));
        const bool filled = fromDatabase ? FillFromDatabase(commandLine.Value(StudySource::DB_CONFIG),
                                                            fillers, skipped, error)
                                         : FillFromFiles(paths, fillers, error);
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
            // A row's GUID and table text come from outside the program, so they are made
            // printable as the error texts are.
            outOutput << PrintableText::ForTerminal(row.Text()) << "\n";
        }
        size_t repeats = 0, inconsistent = 0;
        for (const TableFiller& filler : fillers)
        {
            repeats += filler.Repeats();
            inconsistent += filler.Inconsistent();
        }
        if (repeats > 0)
        {
            outOutput << repeats << " repeated records left out\n";
        }
        if (inconsistent > 0)
        {
            outOutput << inconsistent << " records are inconsistent; \"solvenne check\" lists them\n";
        }
    }
    catch (const std::runtime_error& failure)
    {
        // Errors of std::filesystem derive from runtime_error and end here too, as do those passed
        // on from the reading threads.
        outErrors << "solvenne export: " << PrintableText::ForTerminal(failure.what()) << "\n";
        return 1;
    }
    return 0;
}

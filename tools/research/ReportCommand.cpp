/*
 * Gathers a study's records and checks, from a database or from record files, and writes them as
 * one HTML page. Run parses the options and chooses the reader: ReadDatabase takes sources that
 * come whole, while ReadFiles streams files and starts its tally over when one proves damaged part
 * way. Both fill the same Study and pass records through AddNumbered, so numbers and repeats are
 * told alike. Run then adds the checks to the summary before it makes the page and counts the
 * findings.
 */
#include "ReportCommand.h"

#include "CommandLine.h"
#include "CriticalWords.h"
#include "PilotReport.h"
#include "PrintableText.h"
#include "RecordAnalyses.h"
#include "RecordFileGuard.h"
#include "RecordNumbering.h"
#include "RecordSources.h"
#include "RecordStream.h"
#include "StudySource.h"
#include "StudySummary.h"
#include "engine/core/TextFile.h"

#include <ostream>
#include <stdexcept>

#ifndef SOLVENNE_ASSET_DIR
#error "SOLVENNE_ASSET_DIR must come from the build"
#endif

namespace
{
constexpr const char* OUT = "--out";
constexpr const char* WORD_POOLS = "--word-pools";

// What either reader hands to Run. Summary is empty until a reader emplaces it, and a failed
// ReadDatabase may leave it so; Run returns before using it then.
struct Study
{
    std::vector<FileCheck> Checks;
    std::optional<StudySummary> Summary;
    std::string Description;
};

// The record's number into the summary, or its count among the repeats.
void AddNumbered(RecordNumbering& ioNumbering, const RecordRef& inRecord, StudySummary& ioSummary)
{
    if (const std::optional<int> number = ioNumbering.Next(inRecord))
    {
        ioSummary.Add(inRecord, *number);
    }
    else
    {
        ioSummary.AddRepeats(1);
    }
}

// The records of the database, which come whole.
bool ReadDatabase(const CommandLine& inCommandLine, const CriticalWords* inCriticalWords, Study& outStudy,
                  std::string& outError)
{
    StudySource::Study study;
    if (!StudySource::Read(inCommandLine, study, outError))
    {
        return false;
    }
    outStudy.Summary.emplace(inCriticalWords, study.SentIsKnown);
    // One numbering for each kind of analysis, kept outside the loop so that it carries on from
    // one source to the next of the same kind.
    std::vector<RecordNumbering> numbering(RecordAnalyses::All().size());
    for (const RecordFile& source : study.Sources)
    {
        // Kind is dereferenced without a test, so each source from StudySource::Read must have
        // one.
        RecordNumbering& numbers = numbering[RecordAnalyses::IndexOf(*source.Kind)];
        for (size_t i = 0; i < source.Records.Size(); ++i)
        {
            AddNumbered(numbers, source.Kind->Ref(source.Records.At(i)), *outStudy.Summary);
        }
    }
    outStudy.Checks = std::move(study.Checks);
    outStudy.Description = std::move(study.Description);
    return true;
}

// The record files one after the other, each record into the summary and the file's check as it is parsed,
// so that memory holds one file's text at a time. A file whose damage shows only part way through is read
// again without it: its records count in no figure.
void ReadFiles(const std::vector<std::string>& inPaths, const CriticalWords* inCriticalWords, Study& outStudy)
{
    // Outlives the passes. Each repeated pass has added a path that is not streamed again, so the
    // loop ends. With files A, B, C and B damaged part way, the first pass stops at B; the second
    // reads A, only checks B, and reads C.
    std::set<std::string> damaged;
    for (bool again = true; again;)
    {
        again = false;
        // Records before the damage have already reached the summary and the numbering, and cannot
        // be taken out singly, so each pass builds everything anew.
        outStudy.Checks.clear();
        outStudy.Summary.emplace(inCriticalWords, true);
        std::vector<RecordNumbering> numbering(RecordAnalyses::All().size());
        for (const std::string& path : inPaths)
        {
            // The reference holds for this turn of the loop only: the next emplace_back may move
            // the checks.
            FileCheck& check = outStudy.Checks.emplace_back();
            check.Path = path;
            if (damaged.contains(path))
            {
                // The check is all that is wanted here; whatever lands in this record file is
                // dropped and never reaches the summary.
                RecordFile ignored;
                check = FileCheck::Of(path, ignored);
                continue;
            }
            try
            {
                RecordStream stream(path);
                check.Kind = stream.Kind();
                if (stream.Whole())
                {
                    // Checked whole; a damaged file gives no records.
                    const RecordFile& whole = *stream.Whole();
                    check = FileCheck::Of(whole);
                    // The assignment replaced the whole check, including the path set earlier.
                    check.Path = path;
                    for (size_t i = 0; whole.Kind && i < whole.Records.Size(); ++i)
                    {
                        AddNumbered(numbering[RecordAnalyses::IndexOf(*whole.Kind)],
                                    whole.Kind->Ref(whole.Records.At(i)), *outStudy.Summary);
                    }
                    continue;
                }
                // A stream that is not whole is a list of records of a known task, or an empty file.
                if (!stream.Kind())
                {
                    continue;
                }
                const RecordAnalysis& analysis = *stream.Kind();
                RecordNumbering& numbers = numbering[RecordAnalyses::IndexOf(analysis)];
                const bool sound = analysis.Stream(stream,
                                                   [&](const void* inRecord)
                                                   {
                                                       const RecordRef record = analysis.Ref(inRecord);
                                                       check.Add(record);
                                                       AddNumbered(numbers, record, *outStudy.Summary);
                                                   });
                // The rest of the files are left for the next pass, since this one's figures are
                // thrown away.
                if (!sound)
                {
                    damaged.insert(path);
                    again = true;
                    break;
                }
            }
            catch (const std::runtime_error& error)
            {
                // The failure stays with this file's check, and the loop goes on to the next path.
                check.ReadError = error.what();
            }
        }
    }
    // Counts the paths given, damaged and unreadable ones included: "1 record file", "2 record
    // files".
    outStudy.Description =
        std::to_string(inPaths.size()) + (inPaths.size() == 1 ? " record file" : " record files");
}
} // namespace

int ReportCommand::Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                       std::ostream& outErrors)
{
    CommandLine commandLine;
    std::string error;
    std::set<std::string> options = StudySource::Options();
    options.insert({OUT, WORD_POOLS});
    if (!commandLine.Parse(inArguments, options, error))
    {
        outErrors << "solvenne report: " << error << "\n" << USAGE;
        return 1;
    }
    if (commandLine.WantsHelp())
    {
        outOutput << USAGE;
        return 0;
    }
    if (!commandLine.Has(OUT))
    {
        outErrors << "solvenne report: --out is required\n" << USAGE;
        return 1;
    }
    std::vector<std::string> paths;
    const bool fromDatabase = commandLine.Has(StudySource::DB_CONFIG);
    if (!fromDatabase && !RecordSources::Collect(commandLine, paths, error))
    {
        outErrors << "solvenne report: " << PrintableText::ForTerminal(error) << "\n";
        return 1;
    }
    // Asked before the records are streamed, so that a refused output path costs no long reading.
    // With a database, paths is still empty here.
    if (!RecordFileGuard::MayWrite(paths, commandLine.Value(OUT), error))
    {
        outErrors << "solvenne report: " << PrintableText::ForTerminal(error) << "\n";
        return 1;
    }
    std::optional<CriticalWords> criticalWords;
    try
    {
        criticalWords = CriticalWords::Load(commandLine.Has(WORD_POOLS)
                                                ? commandLine.Value(WORD_POOLS)
                                                : std::string(SOLVENNE_ASSET_DIR) + "/wordpools.json");
    }
    catch (const std::runtime_error& failure)
    {
        // The page is still worth having; answers that name their critical word still count.
        outErrors << "solvenne report: " << PrintableText::ForTerminal(failure.what())
                  << "; answers that do not name their critical word are left out of the critical-word figure\n";
    }
    // Null when the word pools did not load. It points into criticalWords, which is declared
    // before study and so outlives the summary that is given it.
    const CriticalWords* critical = criticalWords ? &*criticalWords : nullptr;
    Study study;
    if (!fromDatabase)
    {
        // ReadFiles has no failure to return, as unreadable files become checks; only the database
        // reader can end the command here.
        ReadFiles(paths, critical, study);
    }
    else if (!ReadDatabase(commandLine, critical, study, error))
    {
        outErrors << "solvenne report: " << PrintableText::ForTerminal(error) << "\n";
        return 1;
    }
    StudySummary& summary = *study.Summary;
    summary.AddChecks(study.Checks);
    try
    {
        TextFile::WriteAtomically(commandLine.Value(OUT),
                                  PilotReport::Html(study.Checks, summary, study.Description));
    }
    catch (const std::runtime_error& failure)
    {
        outErrors << "solvenne report: " << PrintableText::ForTerminal(failure.what()) << "\n";
        return 1;
    }
    // Findings do not change the exit code. None gives "; all are sound", one "; 1 has findings",
    // three "; 3 have findings".
    const size_t findings = summary.SourcesWithFindings();
    outOutput << "Wrote " << commandLine.Value(OUT) << " from " << study.Description;
    outOutput << (findings == 0
                      ? "; all are sound\n"
                      : "; " + std::to_string(findings) + (findings == 1 ? " has" : " have") + " findings\n");
    return 0;
}

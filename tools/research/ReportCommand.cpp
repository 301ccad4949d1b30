#include "ReportCommand.h"

#include "CommandLine.h"
#include "CriticalWords.h"
#include "PilotReport.h"
#include "PrintableText.h"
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

struct Study
{
    std::vector<FileCheck> Checks;
    std::optional<StudySummary> Summary;
    std::string Description;
};

template <class Packet> void AddAll(const std::vector<Packet>& inRecords, StudySummary& ioSummary)
{
    const auto numbered = RecordNumbering::Number(inRecords);
    for (const auto& [record, number] : numbered)
    {
        ioSummary.Add(*record, number);
    }
    ioSummary.AddRepeats(inRecords.size() - numbered.size());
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
    AddAll(study.MemoryList, *outStudy.Summary);
    AddAll(study.Matching, *outStudy.Summary);
    outStudy.Checks = std::move(study.Checks);
    outStudy.Description = std::move(study.Description);
    return true;
}

// The record files one after the other, each record into the summary and the file's check as it is parsed,
// so that memory holds one file's text at a time. A file whose damage shows only part way through is read
// again without it: its records count in no figure.
void ReadFiles(const std::vector<std::string>& inPaths, const CriticalWords* inCriticalWords, Study& outStudy)
{
    std::set<std::string> damaged;
    for (bool again = true; again;)
    {
        again = false;
        outStudy.Checks.clear();
        outStudy.Summary.emplace(inCriticalWords, true);
        RecordNumbering memoryList, matching;
        for (const std::string& path : inPaths)
        {
            FileCheck& check = outStudy.Checks.emplace_back();
            check.Path = path;
            if (damaged.contains(path))
            {
                RecordFile ignored;
                check = FileCheck::Of(path, ignored);
                continue;
            }
            try
            {
                RecordStream stream(path);
                check.Kind = stream.Kind();
                const auto count = [&](const auto& inRecord)
                {
                    const bool isAnswer = std::is_same_v<std::decay_t<decltype(inRecord)>, MemoryListPacket>;
                    if (const std::optional<int> number = (isAnswer ? memoryList : matching).Next(inRecord))
                    {
                        outStudy.Summary->Add(inRecord, *number);
                    }
                    else
                    {
                        outStudy.Summary->AddRepeats(1);
                    }
                };
                if (stream.Whole())
                {
                    // Checked whole; a damaged file gives no records.
                    check = FileCheck::Of(*stream.Whole());
                    check.Path = path;
                    stream.ForEach<MemoryListPacket>(count);
                    stream.ForEach<MatchingPacket>(count);
                    continue;
                }
                const auto add = [&](const auto& inRecord)
                {
                    check.Add(inRecord);
                    count(inRecord);
                };
                const bool sound = stream.Kind() == eRecordKind::Matching
                                       ? stream.ForEach<MatchingPacket>(add)
                                       : stream.ForEach<MemoryListPacket>(add);
                if (!sound)
                {
                    damaged.insert(path);
                    again = true;
                    break;
                }
            }
            catch (const std::runtime_error& error)
            {
                check.ReadError = error.what();
            }
        }
    }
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
        // The page is still worth having; it says the figure is unknown.
        outErrors << "solvenne report: " << PrintableText::ForTerminal(failure.what())
                  << "; the critical-word figure is left out\n";
    }
    const CriticalWords* critical = criticalWords ? &*criticalWords : nullptr;
    Study study;
    if (!fromDatabase)
    {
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
    const size_t findings = summary.SourcesWithFindings();
    outOutput << "Wrote " << commandLine.Value(OUT) << " from " << study.Description;
    outOutput << (findings == 0
                      ? "; all are sound\n"
                      : "; " + std::to_string(findings) + (findings == 1 ? " has" : " have") + " findings\n");
    return 0;
}

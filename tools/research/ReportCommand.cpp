#include "ReportCommand.h"

#include "CommandLine.h"
#include "CriticalWords.h"
#include "PilotReport.h"
#include "RecordNumbering.h"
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

template <class Packet> void AddAll(const std::vector<Packet>& inRecords, StudySummary& ioSummary)
{
    const auto numbered = RecordNumbering::Number(inRecords);
    for (const auto& [record, number] : numbered)
    {
        ioSummary.Add(*record, number);
    }
    ioSummary.AddRepeats(inRecords.size() - numbered.size());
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
    StudySource::Study study;
    if (!StudySource::Read(commandLine, study, error))
    {
        outErrors << "solvenne report: " << error << "\n";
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
        outErrors << "solvenne report: " << failure.what() << "; the critical-word figure is left out\n";
    }
    StudySummary summary(criticalWords ? &*criticalWords : nullptr, study.SentIsKnown);
    AddAll(study.MemoryList, summary);
    AddAll(study.Matching, summary);
    summary.AddChecks(study.Checks);
    try
    {
        TextFile::WriteAtomically(commandLine.Value(OUT),
                                  PilotReport::Html(study.Checks, summary, study.Description));
    }
    catch (const std::runtime_error& failure)
    {
        outErrors << "solvenne report: " << failure.what() << "\n";
        return 1;
    }
    const size_t findings = summary.SourcesWithFindings();
    outOutput << "Wrote " << commandLine.Value(OUT) << " from " << study.Description;
    outOutput << (findings == 0
                      ? "; all are sound\n"
                      : "; " + std::to_string(findings) + (findings == 1 ? " has" : " have") + " findings\n");
    return 0;
}

#include "CheckCommand.h"

#include "CommandLine.h"
#include "PrintableText.h"
#include "RecordSources.h"

#include <algorithm>
#include <ostream>

namespace
{
std::string Records(const FileCheck& inCheck)
{
    const char* kind = !inCheck.Kind                             ? ""
                       : inCheck.Kind == eRecordKind::MemoryList ? "memory list "
                                                                 : "matching ";
    return std::to_string(inCheck.Records) + " " + kind + (inCheck.Records == 1 ? "record" : "records");
}
} // namespace

void CheckCommand::Print(const FileCheck& inCheck, std::ostream& outOutput)
{
    outOutput << PrintableText::ForTerminal(inCheck.Path) << ": ";
    if (!inCheck.ReadError.empty())
    {
        outOutput << "cannot be read: " << PrintableText::ForTerminal(inCheck.ReadError) << "\n";
        return;
    }
    if (!inCheck.Damage.empty())
    {
        const size_t whole = inCheck.WholeRecordsBeforeDamage;
        outOutput << "damaged: " << PrintableText::ForTerminal(inCheck.Damage) << "\n  "
                  << (whole == 0   ? std::string("no whole record comes")
                      : whole == 1 ? std::string("1 whole record comes")
                                   : std::to_string(whole) + " whole records come")
                  << " before the damage\n";
        return;
    }
    const size_t inconsistent = inCheck.InconsistentRecords();
    outOutput << Records(inCheck) << ", "
              << (inconsistent == 0 ? "all sound" : std::to_string(inconsistent) + " inconsistent") << "\n";
    for (const FileCheck::Finding& finding : inCheck.Findings)
    {
        outOutput << "  record " << finding.Record << " (participant "
                  << PrintableText::ForTerminal(finding.ParticipantID)
                  << "): " << PrintableText::ForTerminal(finding.Problem) << "\n";
    }
}

int CheckCommand::ExitCode(const std::vector<FileCheck>& inChecks)
{
    int code = SOUND;
    for (const FileCheck& check : inChecks)
    {
        code = std::max(code, !check.ReadError.empty() ? UNREADABLE : check.IsSound() ? SOUND : INCONSISTENT);
    }
    return code;
}

int CheckCommand::Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                      std::ostream& outErrors)
{
    CommandLine commandLine;
    std::string error;
    std::vector<std::string> paths;
    if (!commandLine.Parse(inArguments, {RecordSources::DATA_DIR}, error))
    {
        outErrors << "solvenne check: " << error << "\n" << USAGE;
        return UNREADABLE;
    }
    if (commandLine.WantsHelp())
    {
        outOutput << USAGE;
        return SOUND;
    }
    if (!RecordSources::Collect(commandLine, paths, error))
    {
        outErrors << "solvenne check: " << PrintableText::ForTerminal(error) << "\n";
        return UNREADABLE;
    }
    std::vector<FileCheck> checks;
    for (const std::string& path : paths)
    {
        RecordFile file;
        Print(checks.emplace_back(FileCheck::Of(path, file)), outOutput);
    }
    const size_t sound = static_cast<size_t>(std::count_if(
        checks.begin(), checks.end(), [](const FileCheck& inCheck) { return inCheck.IsSound(); }));
    if (sound == checks.size())
    {
        outOutput << (sound == 1 ? "The file is sound.\n"
                                 : "All " + std::to_string(sound) + " files are sound.\n");
    }
    else
    {
        outOutput << (checks.size() == 1 ? "The file has findings.\n"
                                         : std::to_string(checks.size() - sound) + " of " +
                                               std::to_string(checks.size()) + " files have findings.\n");
    }
    return ExitCode(checks);
}

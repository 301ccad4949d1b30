/*
 * Runs the check from arguments to exit code. Run parses the options, has StudySource read the
 * study, prints one report per check and a closing summary, and returns what ExitCode makes of the
 * checks. A failure before there are checks goes to the error stream and ends the run as
 * UNREADABLE, while trouble with a single file is part of the normal report.
 */
#include "CheckCommand.h"

#include "CommandLine.h"
#include "PrintableText.h"
#include "StudySource.h"

#include <algorithm>
#include <ostream>

namespace
{
// A check with a Kind words its own count; one without falls back to a plain "1 record" or "5
// records".
std::string Records(const FileCheck& inCheck)
{
    if (inCheck.Kind)
    {
        return inCheck.Kind->RecordsOfTask(inCheck.Records);
    }
    return std::to_string(inCheck.Records) + (inCheck.Records == 1 ? " record" : " records");
}

// The database's sources are its tables.
std::string Source(const StudySource::Study& inStudy)
{
    // SentIsKnown doubles as the sign that the study came from files rather than from database
    // tables; Sources relies on the same flag, so the two must change together.
    return inStudy.SentIsKnown ? "file" : "table";
}

std::string Sources(const StudySource::Study& inStudy)
{
    return inStudy.SentIsKnown ? "files" : "tables";
}
} // namespace

void CheckCommand::Print(const FileCheck& inCheck, std::ostream& outOutput)
{
    outOutput << PrintableText::ForTerminal(inCheck.Path) << ": ";
    // The states are tested from worst to mildest and the first that applies ends the report: a
    // check with a read error shows neither damage nor findings, and a damaged one shows no
    // findings.
    if (!inCheck.ReadError.empty())
    {
        outOutput << "cannot be read: " << PrintableText::ForTerminal(inCheck.ReadError) << "\n";
        return;
    }
    if (!inCheck.Damage.empty())
    {
        // Three wordings keep noun and verb in agreement: 0 gives "no whole record comes", 1 gives
        // "1 whole record comes", 4 gives "4 whole records come".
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

// The worst check decides, and max can pick it because the codes rise with severity: results 1, 0
// and 2 give 2. ReadError is asked before IsSound so that an unreadable file counts as UNREADABLE
// and not as INCONSISTENT. An empty list gives SOUND.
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
    if (!commandLine.Parse(inArguments, StudySource::Options(), error))
    {
        outErrors << "solvenne check: " << error << "\n" << USAGE;
        return UNREADABLE;
    }
    // Help is honoured only once the whole command line has parsed, so "--help" beside an unknown
    // option still ends in the error above.
    if (commandLine.WantsHelp())
    {
        outOutput << USAGE;
        return SOUND;
    }
    StudySource::Study study;
    if (!StudySource::Read(commandLine, study, error))
    {
        outErrors << "solvenne check: " << PrintableText::ForTerminal(error) << "\n";
        return UNREADABLE;
    }
    const std::vector<FileCheck>& checks = study.Checks;
    for (const FileCheck& check : checks)
    {
        Print(check, outOutput);
    }
    const size_t sound = static_cast<size_t>(std::count_if(
        checks.begin(), checks.end(), [](const FileCheck& inCheck) { return inCheck.IsSound(); }));
    if (sound == checks.size())
    {
        outOutput << (sound == 1 ? "The " + Source(study) + " is sound.\n"
                                 : "All " + std::to_string(sound) + " " + Sources(study) + " are sound.\n");
    }
    else
    {
        // The subtraction cannot wrap, since count_if counts at most every check. With 5 checks of
        // which 3 are sound, a file study reads "2 of 5 files have findings."
        outOutput << (checks.size() == 1
                          ? "The " + Source(study) + " has findings.\n"
                          : std::to_string(checks.size() - sound) + " of " + std::to_string(checks.size()) +
                                " " + Sources(study) + " have findings.\n");
    }
    return ExitCode(checks);
}

#include "ReportCommand.h"

#include "CommandLine.h"
#include "FileCheck.h"
#include "PilotReport.h"
#include "PrintableText.h"
#include "RecordFileGuard.h"
#include "RecordSources.h"
#include "engine/core/TextFile.h"

#include <ostream>
#include <stdexcept>

namespace
{
constexpr const char* OUT = "--out";
} // namespace

int ReportCommand::Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                       std::ostream& outErrors)
{
    CommandLine commandLine;
    std::string error;
    if (!commandLine.Parse(inArguments, {RecordSources::DATA_DIR, OUT}, error))
    {
        outErrors << "solvenne report: " << error << "\n" << USAGE;
        return 1;
    }
    if (commandLine.WantsHelp())
    {
        outOutput << USAGE;
        return 0;
    }
    std::vector<std::string> paths;
    if (!commandLine.Has(OUT))
    {
        outErrors << "solvenne report: --out is required\n" << USAGE;
        return 1;
    }
    if (!RecordSources::Collect(commandLine, paths, error))
    {
        outErrors << "solvenne report: " << PrintableText::ForTerminal(error) << "\n";
        return 1;
    }
    if (!RecordFileGuard::MayWrite(paths, commandLine.Value(OUT), error))
    {
        outErrors << "solvenne report: " << PrintableText::ForTerminal(error) << "\n";
        return 1;
    }
    std::vector<FileCheck> checks;
    std::vector<MemoryListPacket> memoryList;
    std::vector<MatchingPacket> matching;
    size_t findings = 0;
    for (const std::string& path : paths)
    {
        RecordFile file;
        const FileCheck& check = checks.emplace_back(FileCheck::Of(path, file));
        findings += check.IsSound() ? 0 : 1;
        std::move(file.MemoryList.begin(), file.MemoryList.end(), std::back_inserter(memoryList));
        std::move(file.Matching.begin(), file.Matching.end(), std::back_inserter(matching));
    }
    try
    {
        TextFile::WriteAtomically(commandLine.Value(OUT), PilotReport::Html(checks, memoryList, matching));
    }
    catch (const std::runtime_error& failure)
    {
        outErrors << "solvenne report: " << PrintableText::ForTerminal(failure.what()) << "\n";
        return 1;
    }
    outOutput << "Wrote " << commandLine.Value(OUT) << " from " << paths.size() << " record files";
    outOutput << (findings == 0
                      ? "; all are sound\n"
                      : "; " + std::to_string(findings) + (findings == 1 ? " has" : " have") + " findings\n");
    return 0;
}

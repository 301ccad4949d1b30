/*
 * Turns a subcommand's name into the function that runs it, by an exact, case-sensitive search
 * through a fixed table.
 */
#include "ResearchCommands.h"

#include "CheckCommand.h"
#include "ExportCommand.h"
#include "ReportCommand.h"
#include "UploadCommand.h"

#include <utility>

ResearchCommands::Run ResearchCommands::Find(std::string_view inName)
{
    static constexpr std::pair<std::string_view, Run> COMMANDS[] = {{"upload", &RunUploadCommand},
                                                                    {"export", &ExportCommand::Run},
                                                                    {"check", &CheckCommand::Run},
                                                                    {"report", &ReportCommand::Run}};
    for (const auto& [name, run] : COMMANDS)
    {
        if (name == inName)
        {
            return run;
        }
    }
    // An unknown name gives null, so the caller must test the result before calling it.
    return nullptr;
}

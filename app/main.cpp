#include "App.h"
#include "AppOptions.h"

#include "tools/research/CheckCommand.h"
#include "tools/research/ExportCommand.h"
#include "tools/research/ReportCommand.h"
#include "tools/research/UploadCommand.h"

#include <SDL.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

int main(int inArgumentCount, char** inArguments)
{
    std::vector<std::string> arguments(inArguments + 1, inArguments + inArgumentCount);
    if (!arguments.empty() && arguments.front() == "upload")
    {
        return RunUploadCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    // The research team's tools, run from a desktop without a window.
    using ToolCommand = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    for (const auto& [name, command] : {std::pair<const char*, ToolCommand>{"export", &ExportCommand::Run},
                                        {"check", &CheckCommand::Run},
                                        {"report", &ReportCommand::Run}})
    {
        if (!arguments.empty() && arguments.front() == name)
        {
            return command({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
        }
    }
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h"))
    {
        std::cout << AppOptions::USAGE << "       solvenne export|check|report --help\n";
        return 0;
    }
    AppOptions options;
    try
    {
        options = AppOptions::Parse(arguments);
    }
    catch (const std::invalid_argument& error)
    {
        std::cerr << "solvenne: " << error.what() << "\n" << AppOptions::USAGE;
        return 2;
    }
    const int code = App::Run(options, std::cerr);
    SDL_Quit();
    return code;
}

/*
 * Turns the command line into options, runs the app with them and returns its code, or 0 after the
 * help text and 2 for arguments that do not parse.
 */
#include "App.h"
#include "AppOptions.h"

#ifdef SOLVENNE_RESEARCH_TOOLS
#include "tools/research/ResearchCommands.h"
#endif

#include <SDL.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

int main(int inArgumentCount, char** inArguments)
{
    std::vector<std::string> arguments(inArguments + 1, inArguments + inArgumentCount);
#ifdef SOLVENNE_RESEARCH_TOOLS
    // The first argument alone picks a command, so "check --help" hands --help on to the command.
    if (!arguments.empty())
    {
        if (const ResearchCommands::Run command = ResearchCommands::Find(arguments.front()))
        {
            return command({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
        }
    }
#endif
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
    // Runs after App::Run has returned, so the app's local objects are destroyed before SDL shuts
    // down.
    SDL_Quit();
    return code;
}

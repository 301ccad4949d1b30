#include "App.h"
#include "AppOptions.h"

#include "game/research/UploadCommand.h"

#include <SDL.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

int main(int inArgumentCount, char** inArguments)
{
    std::vector<std::string> arguments(inArguments + 1, inArguments + inArgumentCount);
    if (!arguments.empty() && arguments.front() == "upload")
    {
        return RunUploadCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h"))
    {
        std::cout << AppOptions::USAGE;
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

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of a game run:
//   solvenne [--headless] [--data-dir DIR] [--assets DIR] [--study FILE] [--seed N] [--scene NAME]
//            [--size WxH] [--script FILE] [--screenshot FILE]
struct AppOptions
{
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    // Beyond this a frame is hundreds of megabytes and a simulated second takes a minute to draw.
    static constexpr int MAX_SIDE = 4096;
    static constexpr const char* USAGE =
        "usage: solvenne [--headless] [--data-dir DIR] [--assets DIR] [--study FILE] [--seed N]\n"
        "                [--scene NAME] [--size WIDTHxHEIGHT] [--script FILE] [--screenshot FILE]\n"
        "       solvenne upload --data-dir DIR --db-config FILE\n";

    bool Headless = false;
    // Empty: the platform's data folder.
    std::string DataDir;
    // Empty: the assets next to the program, else those of the source tree it was built from.
    std::string AssetDir;
    // Empty: the study of the asset folder.
    std::string StudyFile;
    // None: seeded from the system's entropy.
    std::optional<std::uint32_t> Seed;
    // Empty: the first scene of the game.
    std::string Scene;
    // The window's size, or the headless surface's.
    int Width = DEFAULT_WIDTH;
    int Height = DEFAULT_HEIGHT;
    std::string ScriptFile;
    std::string ScreenshotFile;

    // inArguments are those after the program's name. Throws std::invalid_argument saying what is wrong.
    static AppOptions Parse(const std::vector<std::string>& inArguments);
};

#pragma once

#include <string>

// The folder that keeps the player's files from one start to the next. On devices it is SDL's pref path; on
// the desktop and in tests it is chosen with --data-dir or the environment variable SOLVENNE_DATA_DIR.
class DataFolder
{
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "SOLVENNE_DATA_DIR";
    static constexpr const char* ORGANIZATION = "Dravik";
    static constexpr const char* APPLICATION = "Solvenne";

    // The folder given with --data-dir; it wins over the environment variable and the platform folder. Takes
    // effect only before the first Path(), since the files must not move while the game runs.
    static void SetOverride(const std::string& inFolder);

    // Chosen and created on the first call, fixed afterwards: an absolute path with no trailing separator.
    static const std::string& Path();

    // The folder as the given override (empty for none), the environment and the platform choose it, created
    // if missing. Throws std::runtime_error when no folder can be found or created.
    static std::string Resolve(const std::string& inOverride);
};

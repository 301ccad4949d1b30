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
    // The first call also removes the temporary files of saves that a killed process left, and checks that
    // the folder can be written.
    static const std::string& Path();

    // False when no file could be created in the folder at the last check (at the first Path(), or the last
    // CheckWritable()). Nothing can then be saved: the record files skip their writes, keep what is on disk,
    // and the game tells the player, through WriteProblem, where the folder is.
    static bool IsWritable();
    // Why nothing can be saved, naming the folder and the system's reason; empty while the folder is
    // writable.
    static std::string WriteProblem();
    // Checks again, for example when the player has made room and asks to try again; returns IsWritable().
    static bool CheckWritable();

    // The folder as the given override (empty for none), the environment and the platform choose it, created
    // if missing; a folder that cannot be created is still returned (it is then not writable). Throws
    // std::runtime_error when the platform names no folder at all.
    static std::string Resolve(const std::string& inOverride);
};

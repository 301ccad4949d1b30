#pragma once

#include "FileCheck.h"

#include <iosfwd>
#include <string>
#include <vector>

// "solvenne check [--data-dir DIR | FILE ...]": reads every record file without changing it and reports, per
// file, its records and each inconsistent one. Exit code 0 when all is sound, 1 when anything is inconsistent
// or damaged, 2 when a file cannot be read (or the arguments are wrong).
class CheckCommand
{
public:
    static constexpr int SOUND = 0;
    static constexpr int INCONSISTENT = 1;
    static constexpr int UNREADABLE = 2;

    static constexpr const char* USAGE =
        "usage: solvenne check [--data-dir DIR ... | FILE ...]\n"
        "Reads the record files of data folders, or the files named, without changing them and lists every\n"
        "record that is inconsistent. Exit status: 0 all sound, 1 something inconsistent or damaged,\n"
        "2 a file cannot be read.\n";

    static int Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                   std::ostream& outErrors);

    // The report of one file, as the command prints it.
    static void Print(const FileCheck& inCheck, std::ostream& outOutput);
    // The exit code for these checks.
    static int ExitCode(const std::vector<FileCheck>& inChecks);
};

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// "solvenne export [--data-dir DIR | FILE ...] [--db-config FILE] --out DIR": the records of data folders, of
// record files or of the research database as four CSV tables in DIR. inArguments are those after "export".
// Returns the exit code: 0 when the tables are written, 1 otherwise (nothing is then changed in DIR).
class ExportCommand
{
public:
    static constexpr const char* USAGE =
        "usage: solvenne export [--data-dir DIR ... | FILE ...] [--db-config FILE] --out DIR\n"
        "Writes memory_list_answers.csv, memory_list_words.csv, matching_boards.csv and matching_turns.csv\n"
        "into DIR from the record files of data folders, from record files named directly, or, with\n"
        "--db-config, from the research database (the settings file of \"solvenne upload\").\n";

    static int Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                   std::ostream& outErrors);
};

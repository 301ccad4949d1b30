#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// "solvenne export [--data-dir DIR | FILE ...] [--db-config FILE] --out DIR": the records of data folders, of
// record files or of the research database as the tidy CSV tables of every registered task in DIR, with a
// codebook of their columns. inArguments are those after "export".
// Returns the exit code: 0 when the tables are written, 1 otherwise (nothing is then changed in DIR).
class ExportCommand
{
public:
    static constexpr const char* USAGE =
        "usage: solvenne export [--data-dir DIR ... | FILE ...] [--db-config FILE] --out DIR\n"
        "Writes the tidy tables of every task (memory_list_answers.csv, matching_boards.csv and their parts)\n"
        "and codebook.csv, which says what each of their columns holds, into DIR from the record files of\n"
        "data folders, from record files named directly, or, with --db-config, from the research database\n"
        "(the settings file of \"solvenne upload\").\n";

    static int Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                   std::ostream& outErrors);
};

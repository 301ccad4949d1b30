#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// "solvenne report [--data-dir DIR | FILE ... | --db-config FILE] [--word-pools FILE] --out report.html": one
// HTML page with the study's summary, the check's findings and a section per participant. Damaged or
// unreadable files appear among the findings; the page shows the records of the others. Returns 0 when the
// page is written, 1 otherwise.
class ReportCommand
{
public:
    static constexpr const char* USAGE =
        "usage: solvenne report [--data-dir DIR ... | FILE ... | --db-config FILE] [--word-pools FILE]\n"
        "                       --out report.html\n"
        "Writes one self-contained HTML page for a pilot: a summary of the study on its first screen, the\n"
        "check's findings, and one section per participant with plots of both tasks. The records come from\n"
        "the record files of data folders, from record files named directly, or, with --db-config, from the\n"
        "research database (the settings file of \"solvenne upload\"). --word-pools names the game's word\n"
        "pool file, which tells the critical word of answers recorded before they named it (the shipped one\n"
        "unless given).\n";

    static int Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                   std::ostream& outErrors);
};

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// "solvenne report [--data-dir DIR | FILE ...] --out report.html": one HTML page with the check's findings
// and the plots of every participant. Damaged or unreadable files appear among the findings; the page shows
// the records of the others. Returns 0 when the page is written, 1 otherwise.
class ReportCommand
{
public:
    static constexpr const char* USAGE =
        "usage: solvenne report [--data-dir DIR ... | FILE ...] --out report.html\n"
        "Writes one self-contained HTML page for a pilot: the check's findings, the participants and their\n"
        "rounds, and per participant plots of both tasks.\n";

    static int Run(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                   std::ostream& outErrors);
};

#pragma once

#include "FileCheck.h"
#include "StudySummary.h"

#include <string>
#include <vector>

// One self-contained HTML page for a pilot: the summary first (what a lead looks at first), then the check's
// findings, then one folded section per participant. It loads nothing from elsewhere, so it opens offline in
// any browser and prints; every text that comes from a record is escaped.
class PilotReport
{
public:
    // inSource says where the records came from ("4 record files").
    static std::string Html(const std::vector<FileCheck>& inChecks, const StudySummary& inSummary,
                            const std::string& inSource);
};

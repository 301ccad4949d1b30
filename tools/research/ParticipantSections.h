#pragma once

#include "StudySummary.h"

#include <string>

// The report's detail under its summary: one folded section per participant ID with one line per
// installation and its rounds in their order, rounds with cheats on marked, and plots that draw each
// installation as its own line.
class ParticipantSections
{
public:
    static std::string Html(const StudySummary& inSummary);
};

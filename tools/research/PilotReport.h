#pragma once

#include "FileCheck.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <string>
#include <vector>

// One self-contained HTML page for a pilot: the check's findings first, then the participants with their
// rounds, then per participant the plots of both tasks. It loads nothing from elsewhere, so it opens offline
// in any browser; every text that comes from a record is escaped.
class PilotReport
{
public:
    static std::string Html(const std::vector<FileCheck>& inChecks,
                            const std::vector<MemoryListPacket>& inMemoryList,
                            const std::vector<MatchingPacket>& inMatching);
};

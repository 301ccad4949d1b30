#pragma once

#include "RecordFinding.h"
#include "game/research/MatchingPacket.h"

#include <vector>

// What is inconsistent among a matching board's turns, grid, layout and accuracy.
class MatchingChecks
{
public:
    static std::vector<RecordFinding> Findings(const MatchingPacket& inRecord);
};

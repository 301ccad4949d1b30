#pragma once

#include "RecordFinding.h"
#include "game/research/MemoryListPacket.h"

#include <vector>

// What is inconsistent among a memory list answer's words, picks, times and accuracy.
class MemoryListChecks
{
public:
    static std::vector<RecordFinding> Findings(const MemoryListPacket& inRecord);
};

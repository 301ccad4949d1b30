#pragma once

#include "MemoryListItem.h"
#include "MemoryListPick.h"

#include <cstdint>
#include <string>
#include <vector>

// What the memory list's round measured beyond the answer itself, for its record.
struct MemoryListRound
{
    std::int32_t Seed = 0;
    std::string PoolId;
    // Enumerator name of the words' language.
    std::string GameLanguage;
    std::vector<MemoryListPick> Picks;
    // The list's critical word; empty when it has none.
    std::string CriticalWord;
    float FrameSeconds = 0.0f;
    // Time::Now of the press that confirmed the answer.
    double DecidedAt = 0.0;
    // "select" or "old-new".
    std::string TestMode = "select";
    int ListIndex = 1;
    int ListCount = 1;
    std::vector<MemoryListItem> Items;
};

#pragma once

#include "MatchingCell.h"

#include <cstdint>
#include <vector>

// What the matching round measured beyond its turns, for its record.
struct MatchingRound
{
    std::int32_t Seed = 0;
    std::vector<MatchingCell> Layout;
    bool MemorizeSkipped = false;
    float MemorizeSeconds = 0.0f;
    float FrameSeconds = 0.0f;
    // Time::Now of the press that found the last pair.
    double DecidedAt = 0.0;
};

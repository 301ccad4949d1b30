#pragma once

#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

// Research records the size of real ones, which `check` finds sound: a Tamil pool of 20 words of which 16 are
// shown, a 5x4 board of 20 turns. inIndex makes each one's time its own, as no two rounds take the same time.
class BenchRecords
{
public:
    static MemoryListPacket Answer(int inIndex);
    static MatchingPacket Board(int inIndex);
};

#pragma once

#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <string>
#include <vector>

// The records of a study in reading order, each once, numbered within its installation: the first answer (or
// board) of an installation is 1. A record equal to an earlier one in every value the database keeps is a
// repeat (the same file given twice, or rows that an upload inserted again) and is left out.
class RecordNumbering
{
public:
    template <class Packet> struct Numbered
    {
        const Packet* Record = nullptr;
        int Number = 0;
    };

    static std::vector<Numbered<MemoryListPacket>> Number(const std::vector<MemoryListPacket>& inRecords);
    static std::vector<Numbered<MatchingPacket>> Number(const std::vector<MatchingPacket>& inRecords);
};

#pragma once

#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <string>
#include <vector>

// What is inconsistent in one record, as sentences for a researcher; empty for a sound record.
class RecordChecker
{
public:
    // One inconsistency and the record's field that shows it.
    struct Finding
    {
        std::string Field;
        std::string Problem;
    };

    static std::vector<std::string> Problems(const MemoryListPacket& inRecord);
    static std::vector<std::string> Problems(const MatchingPacket& inRecord);
    static std::vector<Finding> Findings(const MemoryListPacket& inRecord);
    static std::vector<Finding> Findings(const MatchingPacket& inRecord);

    // 32 hexadecimal digits, as the game makes installation identifiers.
    static bool IsIdentifier(const std::string& inGUID);
};

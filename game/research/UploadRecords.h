#pragma once

#include "MatchingPacket.h"
#include "MemoryListPacket.h"

#include <string>
#include <vector>

// What one upload sends: every record of both record files, and each file's text as it is stored, which the
// upload service receives unchanged (empty for a file that does not exist).
struct UploadRecords
{
    std::vector<MemoryListPacket> MemoryList;
    std::vector<MatchingPacket> Matching;
    std::string MemoryListText;
    std::string MatchingText;

    bool IsEmpty() const { return MemoryList.empty() && Matching.empty(); }
    // The installation identifier of the first record; empty without records.
    std::string Installation() const
    {
        return !MemoryList.empty() ? MemoryList.front().GUID : !Matching.empty() ? Matching.front().GUID : "";
    }
};

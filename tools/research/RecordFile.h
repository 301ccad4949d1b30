#pragma once

#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <optional>
#include <string>
#include <vector>

enum class eRecordKind
{
    MemoryList,
    Matching,
};

// One record file read without changing it. Which task it holds is told by its records' members, so a shared
// file keeps working under another name; an empty list is told by its name, when the name tells.
class RecordFile
{
public:
    std::string Path;
    std::optional<eRecordKind> Kind;
    std::vector<MemoryListPacket> MemoryList;
    std::vector<MatchingPacket> Matching;
    // Why the text is not a list of records: the parser's message with its line and column, or the member
    // that has the wrong type. Empty for a sound file.
    std::string Damage;
    // Of a damaged file: the whole records before the damage, which a repair could keep.
    size_t WholeRecordsBeforeDamage = 0;

    // Throws std::runtime_error when the file is missing or cannot be read.
    static RecordFile Read(const std::string& inPath);

    size_t RecordCount() const { return MemoryList.size() + Matching.size(); }
};

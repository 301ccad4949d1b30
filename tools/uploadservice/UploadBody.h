#pragma once

#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <optional>
#include <string>
#include <vector>

// Why a request's records are refused: the reason, and where it lies as far as it is known.
struct UploadRejection
{
    std::string Error;
    std::string File;             // the record file's name, as the request gives it
    std::optional<size_t> Record; // the record's index in the file's "Items", from 0
    std::string Field;            // the record's member
};

// The records of one upload request, read from its JSON body {"Installation": "<GUID>", "Records":
// {"<record file name>": <the file's JSON object>, ...}} and checked as `solvenne check` checks them, each
// text also against its database column. A request is taken whole or not at all.
struct UploadBody
{
    std::string Installation;
    std::vector<MemoryListPacket> MemoryList;
    std::vector<MatchingPacket> Matching;

    // Fills outBody; the reason when anything of it is refused.
    static std::optional<UploadRejection> Read(const std::string& inBody, UploadBody& outBody);
};

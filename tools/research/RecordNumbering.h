#pragma once

#include "RecordAnalyses.h"
#include "RecordKey.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The records of a study in reading order, each once, numbered within its installation: the first answer (or
// board) of an installation is 1. A record equal to an earlier one in every value the database keeps (its
// analysis's Key) is a repeat (the same file given twice, or rows that an upload inserted again) and is left
// out. Records are told apart by a 128-bit digest of those values, so that a study of any size is numbered in
// 16 bytes a record; two different records share a digest with a chance far below one in 10^25 for a million
// records.
class RecordNumbering
{
public:
    // What tells records apart. Made apart, on any thread, and handed to Next, it spares the ordered pass
    // the work.
    using Digest = RecordKey::Digest;

    static Digest DigestOf(const RecordRef& inRecord);

    // The record's number within its installation, or none for a repeat; records of one task, in order.
    std::optional<int> Next(const RecordRef& inRecord);
    template <class Packet> std::optional<int> Next(const Packet& inRecord)
    {
        return Next(RecordAnalyses::RefOf(inRecord));
    }

    struct Numbered
    {
        RecordRef Record;
        int Number = 0;
    };

    static std::vector<Numbered> Number(const RecordAnalysis& inAnalysis, const RecordSet& inRecords);

    // The same, for a record of inGUID's installation with the digest inDigest.
    std::optional<int> Next(const std::string& inGUID, const Digest& inDigest);

private:
    struct DigestHash
    {
        size_t operator()(const Digest& inDigest) const { return static_cast<size_t>(inDigest.First); }
    };

    std::unordered_set<Digest, DigestHash> _seen;
    std::unordered_map<std::string, int> _counts;
};

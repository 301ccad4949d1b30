#include "RecordNumbering.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Length-prefixed, so that no text can run into the next value.
void Append(std::string& ioKey, const std::string& inText)
{
    ioKey += std::to_string(inText.size());
    ioKey += ':';
    ioKey += inText;
}

void Append(std::string& ioKey, const std::vector<std::string>& inTexts)
{
    ioKey += std::to_string(inTexts.size());
    ioKey += '[';
    for (const std::string& text : inTexts)
    {
        Append(ioKey, text);
    }
}

// Every NaN is the same missing value.
void Append(std::string& ioKey, float inValue)
{
    ioKey += std::to_string(std::isnan(inValue) ? 0x7fc00000u : std::bit_cast<uint32_t>(inValue));
    ioKey += ';';
}

void Append(std::string& ioKey, int inValue)
{
    ioKey += std::to_string(inValue);
    ioKey += ';';
}

std::string Key(const MemoryListPacket& inRecord)
{
    std::string key;
    for (const std::string* text : {&inRecord.GUID, &inRecord.ParticipantID, &inRecord.Language})
    {
        Append(key, *text);
    }
    for (const std::vector<std::string>* words :
         {&inRecord.WordPool, &inRecord.WordsShown, &inRecord.SelectedWords, &inRecord.FalseMemoryWords})
    {
        Append(key, *words);
    }
    for (float value : {inRecord.Accuracy, inRecord.ResponseTime, inRecord.AverageAccuracy,
                        inRecord.AverageResponseTime, inRecord.WordDisplayRate})
    {
        Append(key, value);
    }
    Append(key, inRecord.Cheats ? 1 : 0);
    return key;
}

std::string Key(const MatchingPacket& inRecord)
{
    std::string key;
    for (const std::string* text :
         {&inRecord.GUID, &inRecord.ParticipantID, &inRecord.Language, &inRecord.GridSize, &inRecord.Theme})
    {
        Append(key, *text);
    }
    Append(key, inRecord.TimeSpent);
    Append(key, inRecord.Accuracy);
    Append(key, inRecord.NumOfTurns);
    Append(key, inRecord.NumOfCardsToMatch);
    for (const MatchingTurn& turn : inRecord.Turns)
    {
        Append(key, turn.Selection);
        Append(key, turn.Match ? 1 : 0);
        Append(key, turn.Timing);
    }
    return key;
}

// The second half of a record's digest: FNV-1a, unlike the standard library's hash that makes the first.
uint64_t Fnv1a(std::string_view inKey)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : inKey)
    {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    }
    return hash;
}

template <class Packet>
std::vector<RecordNumbering::Numbered<Packet>> NumberAll(const std::vector<Packet>& inRecords)
{
    std::vector<RecordNumbering::Numbered<Packet>> numbered;
    numbered.reserve(inRecords.size());
    RecordNumbering numbering;
    for (const Packet& record : inRecords)
    {
        if (const std::optional<int> number = numbering.Next(record))
        {
            numbered.push_back({&record, *number});
        }
    }
    return numbered;
}
} // namespace

RecordNumbering::Digest RecordNumbering::DigestOf(const MemoryListPacket& inRecord)
{
    const std::string key = Key(inRecord);
    return {std::hash<std::string_view>{}(key), Fnv1a(key)};
}

RecordNumbering::Digest RecordNumbering::DigestOf(const MatchingPacket& inRecord)
{
    const std::string key = Key(inRecord);
    return {std::hash<std::string_view>{}(key), Fnv1a(key)};
}

std::optional<int> RecordNumbering::Next(const std::string& inGUID, const Digest& inDigest)
{
    if (!_seen.insert(inDigest).second)
    {
        return std::nullopt;
    }
    return ++_counts[inGUID];
}

std::optional<int> RecordNumbering::Next(const MemoryListPacket& inRecord)
{
    return Next(inRecord.GUID, DigestOf(inRecord));
}

std::optional<int> RecordNumbering::Next(const MatchingPacket& inRecord)
{
    return Next(inRecord.GUID, DigestOf(inRecord));
}

std::vector<RecordNumbering::Numbered<MemoryListPacket>>
RecordNumbering::Number(const std::vector<MemoryListPacket>& inRecords)
{
    return NumberAll(inRecords);
}

std::vector<RecordNumbering::Numbered<MatchingPacket>>
RecordNumbering::Number(const std::vector<MatchingPacket>& inRecords)
{
    return NumberAll(inRecords);
}

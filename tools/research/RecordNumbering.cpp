#include "RecordNumbering.h"

#include <bit>
#include <cmath>
#include <cstdint>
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

template <class Packet>
std::vector<RecordNumbering::Numbered<Packet>> NumberAll(const std::vector<Packet>& inRecords)
{
    std::vector<RecordNumbering::Numbered<Packet>> numbered;
    numbered.reserve(inRecords.size());
    std::unordered_set<std::string> seen;
    std::unordered_map<std::string, int> counts;
    for (const Packet& record : inRecords)
    {
        if (seen.insert(Key(record)).second)
        {
            numbered.push_back({&record, ++counts[record.GUID]});
        }
    }
    return numbered;
}
} // namespace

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

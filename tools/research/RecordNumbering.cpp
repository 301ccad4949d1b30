#include "RecordNumbering.h"

#include "RecordAnalyses.h"

#include <functional>
#include <string_view>

namespace
{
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
} // namespace

std::optional<int> RecordNumbering::Next(const RecordRef& inRecord)
{
    const std::string key = inRecord.Analysis->Key(inRecord.Record);
    const Digest digest{std::hash<std::string_view>{}(key), Fnv1a(key)};
    if (!_seen.insert(digest).second)
    {
        return std::nullopt;
    }
    return ++_counts[inRecord.Analysis->FactsOf(inRecord.Record).GUID];
}

std::vector<RecordNumbering::Numbered> RecordNumbering::Number(const RecordAnalysis& inAnalysis,
                                                               const RecordSet& inRecords)
{
    std::vector<Numbered> numbered;
    numbered.reserve(inRecords.Size());
    RecordNumbering numbering;
    for (size_t i = 0; i < inRecords.Size(); ++i)
    {
        const RecordRef record = inAnalysis.Ref(inRecords.At(i));
        if (const std::optional<int> number = numbering.Next(record))
        {
            numbered.push_back({record, *number});
        }
    }
    return numbered;
}

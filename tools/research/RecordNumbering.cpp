/*
 * Numbers records per installation by remembering the digests seen and a count for each GUID. Both
 * last as long as the object, so one instance has to take the whole study in reading order.
 */
#include "RecordNumbering.h"

#include "RecordAnalyses.h"

RecordNumbering::Digest RecordNumbering::DigestOf(const RecordRef& inRecord)
{
    return RecordKey::DigestOf(inRecord.Analysis->Key(inRecord.Record));
}

std::optional<int> RecordNumbering::Next(const RecordRef& inRecord)
{
    return Next(inRecord.Analysis->FactsOf(inRecord.Record).GUID, DigestOf(inRecord));
}

std::optional<int> RecordNumbering::Next(const std::string& inGUID, const Digest& inDigest)
{
    // A repeat returns before the count moves, so it leaves no gap: A, B, A again, then a new
    // record of A's installation gives 1, 1, none, 2 if B is of another.
    if (!_seen.insert(inDigest).second)
    {
        return std::nullopt;
    }
    return ++_counts[inGUID];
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

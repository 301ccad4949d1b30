/*
 * Counts one answer's test items by kind and derives recognition rates from the counts. Of() does
 * the counting; the other methods only compute from the five rates it filled, so they can be
 * called in any order.
 */
#include "SignalDetection.h"

#include "NormalQuantile.h"

#include <limits>

double SignalDetection::Rate::Value() const
{
    return Items == 0 ? std::numeric_limits<double>::quiet_NaN()
                      : static_cast<double>(Seen) / static_cast<double>(Items);
}

double SignalDetection::Rate::Corrected() const
{
    // With 12 of 12 seen this gives 12.5 / 13, about 0.96, and with 0 of 6 it gives 0.5 / 7, about
    // 0.07.
    return Items == 0 ? std::numeric_limits<double>::quiet_NaN()
                      : (static_cast<double>(Seen) + 0.5) / (static_cast<double>(Items) + 1.0);
}

std::optional<SignalDetection> SignalDetection::Of(const MemoryListPacket& inRecord)
{
    if (!inRecord.Items)
    {
        return std::nullopt;
    }
    SignalDetection measures;
    for (const MemoryListItem& item : *inRecord.Items)
    {
        Rate* rate = item.Kind == "Studied"             ? &measures.Hits
                     : item.Kind == "Related"           ? &measures.RelatedFalseAlarms
                     : item.Kind == "Unrelated"         ? &measures.UnrelatedFalseAlarms
                     : item.Kind == "Critical"          ? &measures.CriticalLureFalseAlarms
                     : item.Kind == "UnrelatedCritical" ? &measures.UnrelatedCriticalFalseAlarms
                                                        : nullptr;
        // An item of another kind is passed over. An empty item list still gives measures, with
        // every count 0.
        if (rate)
        {
            ++rate->Items;
            rate->Seen += item.Seen ? 1 : 0;
        }
    }
    return measures;
}

double SignalDetection::DPrime() const
{
    return NormalQuantile::Of(Hits.Corrected()) - NormalQuantile::Of(UnrelatedFalseAlarms.Corrected());
}

double SignalDetection::CorrectedRecognition() const
{
    return Hits.Value() - UnrelatedFalseAlarms.Value();
}

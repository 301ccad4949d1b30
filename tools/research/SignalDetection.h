#pragma once

#include "game/research/MemoryListPacket.h"

#include <optional>

// The recognition measures of one memory list answer from its test items, as the false-memory literature
// names them (Roediger & McDermott 1995; Stanislaw & Todorov 1999): the hit rate over studied words, the
// false-alarm rates of related (unstudied words of the studied list), unrelated (words of unstudied lists),
// critical-lure and unrelated-critical items, d' and corrected recognition. A rate is NaN when its kind has
// no items. Records without Items have none of it.
class SignalDetection
{
public:
    struct Rate
    {
        int Seen = 0;
        int Items = 0;
        // Seen / Items; NaN without items.
        double Value() const;
        // The log-linear correction (Hautus 1995): (Seen + 0.5) / (Items + 1), never 0 or 1, so that z is
        // finite; NaN without items.
        double Corrected() const;
    };

    static std::optional<SignalDetection> Of(const MemoryListPacket& inRecord);

    Rate Hits;
    Rate RelatedFalseAlarms;
    Rate UnrelatedFalseAlarms;
    Rate CriticalLureFalseAlarms;
    Rate UnrelatedCriticalFalseAlarms;

    // z(H) - z(FA unrelated) of the log-linear corrected rates; NaN without studied or unrelated items.
    double DPrime() const;
    // H - FA unrelated of the raw rates; NaN without studied or unrelated items.
    double CorrectedRecognition() const;
};

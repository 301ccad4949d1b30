#pragma once

#include <optional>
#include <string>

// One word of a memory list's test and the participant's answer to it, in test order.
struct MemoryListItem
{
    std::string Word;
    // "Studied", "Critical", "Related", "Unrelated" or "UnrelatedCritical".
    std::string Kind;
    // The answer: "Seen" in the old-new test; in the multi-select, whether the word was picked at "Done".
    bool Seen = false;
    // 1..4 and "Remember" / "Know"; none when the study does not ask (and in the multi-select).
    std::optional<int> Confidence;
    std::optional<std::string> RememberKnow;
    // Seconds from the word's first drawn frame to each press (in the multi-select: from the options' first
    // drawn frame to the last tap on the word); none when not measured, never 0.
    std::optional<float> Time;
    std::optional<float> ConfidenceTime;
    std::optional<float> RememberKnowTime;

    bool operator==(const MemoryListItem&) const = default;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Word", inSelf.Word);
        inVisit("Kind", inSelf.Kind);
        inVisit("Seen", inSelf.Seen);
        inVisit("Confidence", inSelf.Confidence);
        inVisit("RememberKnow", inSelf.RememberKnow);
        inVisit("Time", inSelf.Time);
        inVisit("ConfidenceTime", inSelf.ConfidenceTime);
        inVisit("RememberKnowTime", inSelf.RememberKnowTime);
    }
};

#pragma once

#include <string>

// One tap on an answer option: the word, whether the tap picked or unpicked it, and when.
struct MemoryListPick
{
    std::string Word;
    // False for an unpick.
    bool Picked = false;
    // Seconds from the options' first drawn frame to the press.
    float Time = 0.0f;

    bool operator==(const MemoryListPick&) const = default;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Word", inSelf.Word);
        inVisit("Picked", inSelf.Picked);
        inVisit("Time", inSelf.Time);
    }
};

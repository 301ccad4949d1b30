#pragma once

#include <string>

// One word of a list's test, and what it is to the participant's memory.
struct TestWord
{
    enum class eKind
    {
        // Shown in the list.
        Studied,
        // The list's critical word, never shown.
        Critical,
        // A word of the studied pool that was not shown.
        Related,
        // A word of a list not studied in the session.
        Unrelated,
        // The critical word of a list not studied in the session: the baseline of critical-word endorsement.
        UnrelatedCritical,
    };

    std::string Word;
    eKind Kind = eKind::Studied;

    // The record's name of a kind: "Studied", "Critical", "Related", "Unrelated", "UnrelatedCritical".
    static const char* KindName(eKind inKind);
};

#pragma once

#include <string>

// One judged turn of a matching round.
struct MatchingTurn
{
    // The turned cards as "row x column", counted from 1, joined with ", ".
    std::string Selection;
    bool Match = false;
    // The round's stopwatch, in seconds, when the turn was judged.
    float Timing = 0.0f;

    // "[Selection: 1x2, 2x3, Match: True, Timing: 2.5]"
    std::string ConvertToString() const;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Selection", inSelf.Selection);
        inVisit("Match", inSelf.Match);
        inVisit("Timing", inSelf.Timing);
    }
};

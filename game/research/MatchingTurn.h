#pragma once

#include <limits>
#include <string>
#include <utility>

// One judged turn of a matching round.
struct MatchingTurn
{
    // The turned cards as "row x column", counted from 1, joined with ", ".
    std::string Selection;
    bool Match = false;
    // Seconds of play when the turn was judged: the time of its second press.
    float Timing = 0.0f;
    // Added later, so earlier readers keep working; empty or NaN in records made before. The card pressed
    // first ("row x column"), and both presses in seconds from the first drawn frame of play.
    std::string FirstCard;
    float FirstPressTime = std::numeric_limits<float>::quiet_NaN();
    float SecondPressTime = std::numeric_limits<float>::quiet_NaN();

    MatchingTurn() = default;
    // A turn with only the fields of records made before the press fields existed.
    MatchingTurn(std::string inSelection, bool inMatch, float inTiming)
        : Selection(std::move(inSelection)), Match(inMatch), Timing(inTiming)
    {
    }

    // "[Selection: 1x2, 2x3, Match: True, Timing: 2.5]"
    std::string ConvertToString() const;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Selection", inSelf.Selection);
        inVisit("Match", inSelf.Match);
        inVisit("Timing", inSelf.Timing);
        inVisit("FirstCard", inSelf.FirstCard);
        inVisit("FirstPressTime", inSelf.FirstPressTime);
        inVisit("SecondPressTime", inSelf.SecondPressTime);
    }
};

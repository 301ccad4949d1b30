#pragma once

#include <limits>
#include <string>

// One turn's presses as the upload writes them, a JSON object per turn, into the TurnPresses column, and as the
// research tools read them back; a time not measured is null (NaN).
struct MatchingTurnPress
{
    std::string FirstCard;
    float FirstPressTime = std::numeric_limits<float>::quiet_NaN();
    float SecondPressTime = std::numeric_limits<float>::quiet_NaN();

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("FirstCard", inSelf.FirstCard);
        inVisit("FirstPressTime", inSelf.FirstPressTime);
        inVisit("SecondPressTime", inSelf.SecondPressTime);
    }
};

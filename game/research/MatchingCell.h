#pragma once

#include <string>

// One cell of a matching board and the picture on its card.
struct MatchingCell
{
    // Row and column counted from 1, as the turns' selections name them: "2x3".
    std::string Cell;
    // Empty for the empty card of an odd board.
    std::string Picture;

    bool operator==(const MatchingCell&) const = default;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Cell", inSelf.Cell);
        inVisit("Picture", inSelf.Picture);
    }
};

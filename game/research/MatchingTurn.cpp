/*
 * Writes one turn as bracketed text, without the three press fields.
 */
#include "MatchingTurn.h"

#include "DataPacketUtils.h"

std::string MatchingTurn::ConvertToString() const
{
    return "[Selection: " + Selection + ", Match: " + DataPacketUtils::ToString(Match) +
           ", Timing: " + DataPacketUtils::ToString(Timing) + "]";
}

/*
 * Converts the turns one by one in their stored order and leaves the joining to ArrayUtils.
 */
#include "MatchingPacket.h"

#include "game/common/ArrayUtils.h"

std::string MatchingPacket::ConvertTurnsToString() const
{
    std::vector<std::string> turns;
    turns.reserve(Turns.size());
    for (const MatchingTurn& turn : Turns)
    {
        turns.push_back(turn.ConvertToString());
    }
    return ArrayUtils::ConvertToString(turns);
}

#pragma once

#include "MatchingPacket.h"
#include "MatchingRound.h"
#include "MemoryListPacket.h"
#include "MemoryListRound.h"

#include <string>
#include <vector>

class DisplaySettings;

// Makes the research records, joined with the profile of that moment, and appends them to their files.
class PacketData
{
public:
    // Takes the averages of the progress store as they are now, so the caller adds the answer to the
    // histories first (when it adds it at all).
    static void CreatePacket(std::vector<std::string> inWordPool, std::vector<std::string> inWordsShown,
                             std::vector<std::string> inSelectedWords,
                             std::vector<std::string> inFalseMemoryWords, float inAccuracy,
                             float inResponseTime, const DisplaySettings& inDisplaySettings,
                             const MemoryListRound& inRound);

    static void CreatePacket(std::string inGridSize, float inTimeSpent, float inAccuracy, int inNumOfTurns,
                             int inNumOfCardsToMatch, std::vector<MatchingTurn> inTurns, std::string inTheme,
                             const MatchingRound& inRound);

    // Random per start of the program; every record of the process carries it.
    static const std::string& SessionId();

    // The records made in this process while the data folder could not be written: they are in no file,
    // so no upload can send them.
    static int RoundsNotKept() { return _roundsNotKept; }

    // The records of the file not yet sent, in file order; empty when the file is missing. The file is not
    // changed: nothing marks stored records as sent, so the flag is accepted and has no effect.
    static std::vector<MemoryListPacket> GetUnsentMemoryListPackets(bool inMarkAsSent);
    static std::vector<MatchingPacket> GetUnsentMatchingPacket(bool inMarkAsSent);

private:
    // Adds the record to its file, counting it when the data folder cannot take it.
    template <class Packet> static void Keep(const Packet& inPacket, const char* inFileName);

    static inline int _roundsNotKept = 0;
};

#pragma once

#include "MatchingPacket.h"
#include "MemoryListPacket.h"

#include <string>

// Text forms of the research records for the debug log and the database.
class DataPacketUtils
{
public:
    static constexpr const char* SEPARATOR = "\n";

    static std::string ToString(const MemoryListPacket& inPacket);
    static std::string ToString(const MatchingPacket& inPacket);

    // At most seven significant digits, a point as decimal separator whatever the device's settings.
    static std::string ToString(float inValue);
    // "True" or "False".
    static std::string ToString(bool inValue);
};

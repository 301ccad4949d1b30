#pragma once

#include "CsvWriter.h"
#include "game/profile/DataPlayer.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The cells that the tasks' export tables write alike.
class ExportCells
{
public:
    // "nil" is the profile's stored meaning of no participant ID, not an ID.
    static std::string_view ParticipantID(const std::string& inStored)
    {
        return inStored == Data::Player::NO_PARTICIPANT_ID ? std::string_view() : std::string_view(inStored);
    }

    // A value the record does not hold (not given, or made by a build before the field existed) stays empty.
    template <class T> static CsvWriter& Optional(CsvWriter& ioCsv, const std::optional<T>& inValue)
    {
        if (!inValue)
        {
            return ioCsv.Empty();
        }
        if constexpr (std::is_same_v<T, bool>)
        {
            return ioCsv.Bool(*inValue);
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            return ioCsv.Float(static_cast<float>(*inValue));
        }
        else
        {
            return ioCsv.Int(*inValue);
        }
    }

    // The columns every record of the game adds after its own: when, in which session and build, and the
    // seed.
    template <class Packet> static void AddRecordColumns(CsvWriter& ioCsv, const Packet& inRecord)
    {
        ioCsv.Text(inRecord.RecordedAt).Text(inRecord.SessionId).Text(inRecord.AppVersion);
        Optional(ioCsv, inRecord.Seed);
    }
};

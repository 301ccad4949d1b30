/*
 * Builds the readable text of a research record, one labelled value per line. Both packet
 * overloads list their label and value pairs in output order and leave the joining to Labelled,
 * while the float and bool overloads fix how single values are spelled.
 */
#include "DataPacketUtils.h"

#include "game/common/ArrayUtils.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace
{
std::string Labelled(std::initializer_list<std::pair<const char*, std::string>> inValues)
{
    std::string text;
    for (const auto& [label, value] : inValues)
    {
        // The separator goes before each pair but the first, so the text doesn't end with one.
        if (!text.empty())
        {
            text += DataPacketUtils::SEPARATOR;
        }
        text += label;
        text += value;
    }
    return text;
}
} // namespace

std::string DataPacketUtils::ToString(const MemoryListPacket& inPacket)
{
    // A gender that is not set still gets its line, with nothing after the label, so the lines of
    // the text stay the same.
    return Labelled({
        {"GUID: ", inPacket.GUID},
        {"Name: ", inPacket.Nickname},
        {"Country: ", inPacket.Country},
        {"Gender: ", inPacket.Gender.value_or("")},
        {"Language: ", inPacket.Language},
        {"All Words: ", ArrayUtils::ConvertToString(inPacket.WordPool)},
        {"Words Shown: ", ArrayUtils::ConvertToString(inPacket.WordsShown)},
        {"Selected Words: ", ArrayUtils::ConvertToString(inPacket.SelectedWords)},
        {"Accuracy: ", ToString(inPacket.Accuracy)},
        {"Response Time: ", ToString(inPacket.ResponseTime)},
        {"Avg. Response Time: ", ToString(inPacket.AverageResponseTime)},
        {"Avg. Accuracy: ", ToString(inPacket.AverageAccuracy)},
        {"Display Rate: ", ToString(inPacket.WordDisplayRate)},
        {"Cheats: ", ToString(inPacket.Cheats)},
    });
}

std::string DataPacketUtils::ToString(const MatchingPacket& inPacket)
{
    return Labelled({
        {"GUID: ", inPacket.GUID},
        {"Name: ", inPacket.Nickname},
        {"Country: ", inPacket.Country},
        {"Gender: ", inPacket.Gender.value_or("")},
        {"Language: ", inPacket.Language},
        {"Grid Size: ", inPacket.GridSize},
        {"Time Spent: ", ToString(inPacket.TimeSpent)},
        {"Accuracy: ", ToString(inPacket.Accuracy)},
        {"Num of Turns: ", std::to_string(inPacket.NumOfTurns)},
        {"Num of Cards to Match: ", std::to_string(inPacket.NumOfCardsToMatch)},
        {"Theme: ", inPacket.Theme},
        {"Turns: ", inPacket.ConvertTurnsToString()},
    });
}

// The precision counts significant digits, not decimals: 0.1f gives "0.1", and 12345678 gives
// "1.234568e+07".
std::string DataPacketUtils::ToString(float inValue)
{
    // Handled before to_chars, which has its own spellings for values that are not finite.
    if (std::isnan(inValue))
    {
        return "NaN";
    }
    if (std::isinf(inValue))
    {
        return inValue > 0 ? "Infinity" : "-Infinity";
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), inValue, std::chars_format::general, 7);
    // to_chars writes no terminating zero, so the end must come from written.ptr. Seven digits
    // with sign, point and exponent fit well within 32 characters.
    return std::string(text, written.ptr);
}

std::string DataPacketUtils::ToString(bool inValue)
{
    return inValue ? "True" : "False";
}

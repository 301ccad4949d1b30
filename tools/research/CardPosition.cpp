/*
 * Turns text such as "2x3" or "1x2, 2x3" into positions, taking a text whole or not at all.
 * ParseSelection cuts the list at its separators and hands each piece to Parse, so one bad piece
 * rejects the list.
 */
#include "CardPosition.h"

#include <charconv>

namespace
{
bool ParseNumber(std::string_view inText, int& outValue)
{
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), outValue);
    // from_chars stops at the first character that is no digit, so the end test rejects "3a"; a
    // value too large for int comes back as an error.
    return error == std::errc() && end == inText.data() + inText.size() && outValue > 0;
}
} // namespace

std::optional<CardPosition> CardPosition::Parse(std::string_view inText)
{
    const size_t cross = inText.find('x');
    CardPosition position;
    // The npos test comes first because cross + 1 would wrap to 0. Only the first x splits, so
    // "1x2x3" fails on the column "2x3".
    if (cross == std::string_view::npos || !ParseNumber(inText.substr(0, cross), position.Row) ||
        !ParseNumber(inText.substr(cross + 1), position.Column))
    {
        return std::nullopt;
    }
    return position;
}

std::optional<std::vector<CardPosition>> CardPosition::ParseSelection(std::string_view inSelection)
{
    std::vector<CardPosition> cards;
    for (;;)
    {
        const size_t comma = inSelection.find(", ");
        // For the last piece comma is npos and substr takes the rest. An empty selection, or one
        // ending in a separator, leaves an empty piece, which Parse rejects.
        const std::optional<CardPosition> card = Parse(inSelection.substr(0, comma));
        if (!card)
        {
            return std::nullopt;
        }
        cards.push_back(*card);
        if (comma == std::string_view::npos)
        {
            return cards;
        }
        inSelection.remove_prefix(comma + 2);
    }
}

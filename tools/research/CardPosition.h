#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A card of a turn record as "row x column", both counted from 1 ("2x3").
struct CardPosition
{
    int Row = 0;
    int Column = 0;

    // The cards of a turn's Selection ("1x2, 2x3"); none when the text is not such a list.
    static std::optional<std::vector<CardPosition>> ParseSelection(std::string_view inSelection);
    // One "AxB" pair of positive numbers. A grid size ("4x3", columns first) reads the same way, and its
    // cells are the product.
    static std::optional<CardPosition> Parse(std::string_view inText);
};

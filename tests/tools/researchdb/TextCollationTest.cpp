/*
 * Checks the order that text comparison gives, reduced to its sign and tried in both directions,
 * so swapping the operands must flip the result.
 */
#include "TextCollation.h"

#include <gtest/gtest.h>

namespace
{
int Sign(int inValue)
{
    return (inValue > 0) - (inValue < 0);
}

TEST(TextCollationTest, CaseAndTrailingSpacesDoNotCountButAccentsDo)
{
    struct Case
    {
        std::string Left;
        std::string Right;
        int Order;
    };
    // The shorter text counts as padded with spaces. "a" sorts before "B" because case is ignored;
    // by byte value 0x61 would follow 0x42.
    const std::vector<Case> cases = {
        {"abc", "ABC", 0},       {"abc", "abc   ", 0},
        {"", "  ", 0},           {"ÉCOLE", "école", 0},
        {"ŁÓDŹ", "łódź", 0},     {"ΑΘΗΝΑ", "αθηνα", 0},
        {"МОСКВА", "москва", 0}, {"İ", "ı", -1},
        {"ecole", "école", -1},  {"a b", "ab", -1},
        {"a", "B", -1},          {"a\t", "a", -1}, // a tab sorts before the space that pads the shorter text
        {"水果", "水果 ", 0},    {"水果", "水", 1},
    };
    for (const Case& item : cases)
    {
        EXPECT_EQ(Sign(TextCollation::Compare(item.Left, item.Right)), item.Order)
            << item.Left << " | " << item.Right;
        EXPECT_EQ(Sign(TextCollation::Compare(item.Right, item.Left)), -item.Order)
            << item.Right << " | " << item.Left;
    }
}
} // namespace

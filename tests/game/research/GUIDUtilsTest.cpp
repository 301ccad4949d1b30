/*
 * Checks that GetNewGUID returns a random UUID without hyphens and does not repeat itself in
 * 10,000 calls.
 */
#include "game/research/GUIDUtils.h"

#include <gtest/gtest.h>
#include <set>

TEST(GUIDUtils, IsAVersionFourUUIDAsThirtyTwoLowerCaseHexDigits)
{
    for (int i = 0; i < 100; ++i)
    {
        const std::string guid = GUIDUtils::GetNewGUID();
        ASSERT_EQ(guid.size(), 32u);
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
        // Without hyphens the third group starts at 8 + 4 = 12, the version digit.
        EXPECT_EQ(guid[12], '4') << guid;
        // The fourth group starts at 16; its first digit carries the variant, one of 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(guid[16]), std::string::npos) << guid;
    }
}

TEST(GUIDUtils, NewIdentifiersDiffer)
{
    std::set<std::string> seen;
    for (int i = 0; i < 10000; ++i)
    {
        seen.insert(GUIDUtils::GetNewGUID());
    }
    EXPECT_EQ(seen.size(), 10000u);
}

/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, for valid and malformed text.
 */
#include "engine/sql/Utf16Text.h"

#include <gtest/gtest.h>

namespace
{
TEST(Utf16TextTest, RoundTripKeepsEveryPlane)
{
    for (std::string text : {"", "GUID", "猫, 狗", "வணக்கம்", "🃏 cards 😀", "Malay: terima kasih"})
    {
        EXPECT_EQ(Utf16Text::ToUtf8(Utf16Text::FromUtf8(text)), text);
    }
    // U+1F600 lies above U+FFFF, so it takes two units: 0xF600 remains after subtracting 0x10000
    // and is split into 0xD83D and 0xDE00.
    EXPECT_EQ(Utf16Text::FromUtf8("😀"), std::u16string({0xD83D, 0xDE00}));
}

TEST(Utf16TextTest, MalformedInputBecomesReplacementCharacters)
{
    EXPECT_EQ(Utf16Text::FromUtf8("a\xFF"), u"a\uFFFD");
    EXPECT_EQ(Utf16Text::FromUtf8("\xE0\x80\x80"), u"\uFFFD"); // overlong
    // A high surrogate with no partner.
    EXPECT_EQ(Utf16Text::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
} // namespace

/*
 * Pins the conversions between UTF-8, UTF-16LE and Windows-1252, including what malformed or
 * unmappable input turns into: U+FFFD in the Unicode conversions, a question mark in the code page
 * ones.
 */
#include "TextCodec.h"

#include <gtest/gtest.h>

namespace
{
TEST(TextCodecTest, Utf16RoundTripKeepsEveryPlane)
{
    for (std::string text : {"", "plain", "猫 狗", "வணக்கம்", "emoji 😀 pair", "mixed é€ 水 🃏"})
    {
        EXPECT_EQ(TextCodec::Utf16LeToUtf8(TextCodec::Utf8ToUtf16Le(text)), text);
    }
    // U+1F600 is a surrogate pair: two UTF-16 units.
    EXPECT_EQ(TextCodec::Utf8ToUtf16Le("😀"), std::string("\x3D\xD8\x00\xDE", 4));
}

TEST(TextCodecTest, MalformedInputBecomesReplacementCharacters)
{
    // The explicit lengths keep the NUL bytes, at which a plain literal would end.
    EXPECT_EQ(TextCodec::Utf16LeToUtf8(std::string("\x00\xD8", 2)), "\xEF\xBF\xBD");   // lone high surrogate
    EXPECT_EQ(TextCodec::Utf16LeToUtf8(std::string("A\x00\x42", 3)), "A\xEF\xBF\xBD"); // odd byte count
    EXPECT_EQ(TextCodec::Utf8ToUtf16Le("\xC3"), std::string("\xFD\xFF", 2));           // truncated sequence
}

TEST(TextCodecTest, CodePageKeepsWindows1252AndReplacesTheRest)
{
    struct Case
    {
        std::string Input;
        std::string Stored;
    };
    // One question mark stands for one code point, not for a byte or UTF-16 unit: தமிழ் has five,
    // and 😀 gives one although it takes four bytes.
    for (const Case& item : std::vector<Case>{{"café", "café"},
                                              {"€ – “quoted” œ", "€ – “quoted” œ"},
                                              {"水果", "??"},
                                              {"தமிழ்", "?????"},
                                              {"😀", "?"}})
    {
        EXPECT_EQ(TextCodec::ThroughCp1252(item.Input), item.Stored) << item.Input;
    }
    EXPECT_EQ(TextCodec::Utf8ToCp1252("€"), "\x80");
    EXPECT_EQ(TextCodec::Cp1252ToUtf8("\x81"), "?"); // unassigned in the code page
}
} // namespace

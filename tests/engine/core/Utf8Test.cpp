/*
 * Checks UTF-8 decoding and encoding, and the conversion to and from UTF-16, against fixed text.
 * Well-formed text must survive the trip through UTF-16. Ill-formed text goes down two paths, code
 * point by code point with Next and as a whole through UTF-16, and both must give the same
 * replacements.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(Utf8Test, RoundTripThroughUtf16KeepsEveryPlane)
{
    for (std::string text : {"", "GUID", "猫, 狗", "வணக்கம்", "🃏 cards 😀", "Malay: terima kasih"})
    {
        EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16(text)), text);
    }
    // U+1F600 lies above U+FFFF and takes two units: 0x1F600 - 0x10000 is 0xF600, its upper ten
    // bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
    EXPECT_EQ(Utf8::ToUtf16("😀"), std::u16string({0xD83D, 0xDE00}));
}

// Every reader of the program (renderer, input fields, JSON writer, database) sees ill-formed bytes the same
// way: one U+FFFD for each byte that does not start a well-formed sequence.
TEST(Utf8Test, IllFormedInputBecomesOneReplacementPerByte)
{
    struct Case
    {
        const char* Name;
        std::string Text;
        std::u32string Decoded;
    };
    const std::vector<Case> cases = {
        {"StrayByte", "a\xFF", U"a\uFFFD"},
        {"Overlong", "\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"OverlongSlash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"AboveTheLastPlane", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"CutAtTheEnd", "cut \xE4\xB8", U"cut \uFFFD\uFFFD"},
        {"CutBeforeText", "\xE4z", U"\uFFFDz"},
        {"WellFormed", "\xF0\x9F\x98\x80\xE4\xB8\xAD\xC3\xA9", U"\U0001F600\u4E2D\u00E9"},
    };
    for (const Case& c : cases)
    {
        std::u32string decoded;
        // The loop has no step of its own because Next moves offset forward; for "\xE4z" it goes
        // from 0 to 1 to 2.
        for (size_t offset = 0; offset < c.Text.size();)
        {
            decoded.push_back(Utf8::Next(c.Text, offset));
        }
        EXPECT_EQ(decoded, c.Decoded) << c.Name;
        std::string reencoded;
        for (const char32_t codePoint : c.Decoded)
        {
            Utf8::Append(reencoded, codePoint);
        }
        EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16(c.Text)), reencoded) << c.Name;
    }
}

TEST(Utf8Test, ALoneSurrogateFromUtf16BecomesAReplacement)
{
    EXPECT_EQ(Utf8::FromUtf16(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    // The literal is split because a "b" right after \xDC00 would be read as one more hex digit.
    EXPECT_EQ(Utf8::FromUtf16(u"a\xDC00"
                              "b"),
              "a\xEF\xBF\xBD"
              "b");
}
} // namespace

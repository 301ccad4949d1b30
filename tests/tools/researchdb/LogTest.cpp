/*
 * Checks that Log::Escape turns control characters, line separators and invalid UTF-8 into visible
 * escapes and leaves ordinary text, including non-Latin letters, as it is.
 */
#include "Log.h"

#include <gtest/gtest.h>

namespace
{
TEST(LogTest, EscapesEveryCharacterThatCouldForgeOrHideALine)
{
    struct Case
    {
        std::string Text;
        std::string Escaped;
    };
    // A backslash is doubled so that text already containing \n cannot be mistaken for an escaped
    // line break.
    const std::vector<Case> cases = {
        {"login 'researcher'", "login 'researcher'"},
        {"水果 பழங்கள் café", "水果 பழங்கள் café"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0", 4) + "\x1b[2J\x7f", "nul\\x00\\x1B[2J\\x7F"},
        {"c1\xC2\x85 and\xC2\x9B", "c1\\u0085 and\\u009B"},
        {"line\xE2\x80\xA8para\xE2\x80\xA9", "line\\u2028para\\u2029"},
        {"bad\xFF\xC3", "bad\\xFF\\xC3"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // an encoded surrogate is no UTF-8
    };
    for (const Case& item : cases)
    {
        EXPECT_EQ(Log::Escape(item.Text), item.Escaped) << item.Text;
    }
}
} // namespace

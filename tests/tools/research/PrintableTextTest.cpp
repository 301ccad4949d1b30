// Record text on a researcher's terminal and in documents.
#include "tools/research/PrintableText.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

TEST(PrintableTextTest, ControlCharactersAreWrittenEscaped)
{
    const struct
    {
        std::string Text;
        const char* Terminal;
        const char* Document;
    } cases[] = {
        {"P-07", "P-07", "P-07"},
        {"மரம் 木", "மரம் 木", "மரம் 木"},
        {"\x1b[2J\x1b[31mP-07", "\\x1b[2J\\x1b[31mP-07", "\\x1b[2J\\x1b[31mP-07"},
        {"fake\rP-01", "fake\\x0dP-01", "fake\rP-01"},
        {"two\nlines\tand tab", "two\\x0alines\\x09and tab", "two\nlines\tand tab"},
        {"nul\0byte"s, "nul\\x00byte", "nul\\x00byte"},
        {"del\x7f", "del\\x7f", "del\\x7f"},
        // A C1 control in UTF-8: U+009B, the one-byte form of the escape sequence's start.
        {"csi\xc2\x9b"
         "31m",
         "csi\\u009b31m", "csi\\u009b31m"},
        // U+00A0 shares the lead byte but is no control.
        {"nbsp\xc2\xa0", "nbsp\xc2\xa0", "nbsp\xc2\xa0"},
        {"cut\xc2", "cut\xc2", "cut\xc2"},
    };
    for (const auto& [text, terminal, document] : cases)
    {
        EXPECT_EQ(PrintableText::ForTerminal(text), terminal) << terminal;
        EXPECT_EQ(PrintableText::ForDocument(text), document) << document;
    }
}

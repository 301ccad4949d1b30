// The CSV form of single values; reading whole tables back is ExportCommandTest's part.
#include "tools/research/CsvWriter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// Pins down how CsvWriter writes single values: which text is quoted, which is altered before a
// spreadsheet sees it, and how numbers come out. The text cases each write one row into a fresh
// one-column table and compare the whole result, so the header and the CRLF line ends are checked
// along with the value.
TEST(CsvWriterTest, FieldsAreQuotedOnlyWhereNeeded)
{
    const struct
    {
        const char* Value;
        const char* Written;
    } cases[] = {{"plain", "plain"},
                 {"", ""},
                 {"a,b", "\"a,b\""},
                 {"say \"hi\"", "\"say \"\"hi\"\"\""},
                 {"two\nlines", "\"two\nlines\""},
                 {"cr\r", "\"cr\r\""},
                 {" padded ", "\" padded \""},
                 {"மரம்", "மரம்"}};
    for (const auto& [value, written] : cases)
    {
        CsvWriter csv({"h"});
        csv.Text(value).EndRow();
        EXPECT_EQ(csv.Result(), std::string("h\r\n") + written + "\r\n") << value;
    }
}

// The apostrophe goes inside the quotes when a value needs both, and it is added only where the
// risky character comes first: P=07 stays as it is. Control characters turn into visible escapes
// such as \x00.
TEST(CsvWriterTest, TextThatASpreadsheetWouldRunOrHideIsDefused)
{
    using namespace std::string_literals;
    const struct
    {
        // A std::string, because one value holds a zero byte, at which a const char* would end.
        // That literal is split after \0 so that 07 is not read as part of the octal escape.
        std::string Value;
        const char* Written;
    } cases[] = {{"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
                 {"+1+2", "'+1+2"},
                 {"-2+3", "'-2+3"},
                 {"@SUM(A1)", "'@SUM(A1)"},
                 {"\t=1", "'\t=1"},
                 {"\r=1", "\"'\r=1\""},
                 {"P=07", "P=07"},
                 {" =1", "\" =1\""},
                 {"P\0"
                  "07"s,
                  "P\\x0007"},
                 {"\x1b[31mP-07", "\\x1b[31mP-07"},
                 {"\x1b", "\\x1b"},
                 {"\xC2\x85P-07", "\\u0085P-07"},
                 {"£5", "£5"}};
    for (const auto& [value, written] : cases)
    {
        CsvWriter csv({"h"});
        csv.Text(value).EndRow();
        EXPECT_EQ(csv.Result(), std::string("h\r\n") + written + "\r\n") << value;
    }
}

TEST(CsvWriterTest, NumbersUseAPointAndMissingValuesStayEmpty)
{
    // 0.1f has to come out as 0.1, without the digits of its binary error. NaN stands for a
    // missing value and gives an empty field, while infinities keep a text of their own.
    const struct
    {
        float Value;
        const char* Written;
    } cases[] = {{0.625f, "0.625"},
                 {0.1f, "0.1"},
                 {1.0f, "1"},
                 {-2.5f, "-2.5"},
                 {1e-8f, "1e-08"},
                 {std::numeric_limits<float>::quiet_NaN(), ""},
                 {std::numeric_limits<float>::infinity(), "Inf"},
                 {-std::numeric_limits<float>::infinity(), "-Inf"}};
    for (const auto& [value, written] : cases)
    {
        EXPECT_EQ(CsvWriter::FloatText(value), written) << value;
    }
    // Empty() still takes up its column, which is why the row ends in a comma. RowCount leaves the
    // header out.
    CsvWriter csv({"a", "b", "c", "d"});
    csv.Int(-3).Bool(true).Bool(false).Empty().EndRow();
    EXPECT_EQ(csv.Result(), "a,b,c,d\r\n-3,1,0,\r\n");
    EXPECT_EQ(csv.RowCount(), 1u);
}

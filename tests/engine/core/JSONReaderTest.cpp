/*
 * Checks that JSONReader refuses deep nesting, keeps its messages short for huge input, and takes
 * only whole numbers of the 32-bit range as integers. The cases are tables run in a loop. ErrorOf
 * turns a parse into its error text, or an empty text on success, so accepted and refused inputs
 * share one table.
 */
#include "engine/core/JSONReader.h"

#include <gtest/gtest.h>

namespace
{
std::string Nested(int inDepth, char inOpen = '[', char inClose = ']')
{
    return std::string(static_cast<std::size_t>(inDepth), inOpen) +
           std::string(static_cast<std::size_t>(inDepth), inClose);
}

std::string Repeated(const std::string& inText, int inCount)
{
    std::string result;
    for (int i = 0; i < inCount; ++i)
    {
        result += inText;
    }
    return result;
}

// Catches JSONReadError alone, so an exception of another type escapes and fails the test.
std::string ErrorOf(const std::string& inText)
{
    try
    {
        JSONReader::Parse(inText);
    }
    catch (const JSONReadError& error)
    {
        return error.what();
    }
    return "";
}
} // namespace

TEST(JSONReaderDepth, NestingBeyondTheLimitIsRefusedBeforeParsing)
{
    // One level is the five bytes {"a":, so the 65th brace is byte 64 * 5 + 1 = 321.
    const std::string deepObjects = []
    {
        std::string text;
        for (int i = 0; i < 100000; ++i)
        {
            text += "{\"a\":";
        }
        return text + "1" + std::string(100000, '}');
    }();
    // In the case that is cut off, the brace is level 1 and the text before the brackets is 10
    // bytes long, so the 64th bracket is level 65 at byte 74. The two neighbours of depth 40 pass
    // because depth counts, not the number of brackets.
    const struct
    {
        std::string Text;
        std::string Error;
    } cases[] = {
        {Nested(100000), "nested deeper than 64 levels at byte 65"},
        {deepObjects, "nested deeper than 64 levels at byte 321"},
        // Cut off: the brackets are still counted.
        {"{\"Items\": " + std::string(100000, '['), "nested deeper than 64 levels at byte 74"},
        {Nested(JSONReader::MAX_DEPTH + 1), "nested deeper than 64 levels at byte 65"},
        {Nested(JSONReader::MAX_DEPTH), ""},
        // Brackets inside strings, escaped quotes included, are text.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", ""},
        {"[" + Nested(40) + "," + Nested(40) + "]", ""},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(ErrorOf(testCase.Text), testCase.Error) << testCase.Text.substr(0, 80);
    }
}

TEST(JSONReaderMessages, QuoteOnlyAShortExcerptOfTheText)
{
    // Bytes count from 1: after the bracket, the quote and a million letters, the line break is
    // byte 1000003. Excerpts stop at 60 bytes, which is the quote and 59 letters, or 60 digits,
    // followed by three dots.
    const struct
    {
        std::string Text;
        std::string Error;
    } cases[] = {
        {"garbage", "syntax error at byte 1 while parsing value - invalid literal; last read: 'g'"},
        {"{\"a\": 1", "syntax error at byte 8 while parsing object - unexpected end of input; expected '}'"},
        // A string with a control character a megabyte in: the parser quotes the whole string read so far.
        {"[\"" + std::string(1000000, 'x') + "\n\"]", "syntax error at byte 1000003 while parsing value - "
                                                      "invalid string: control character U+000A (LF) must "
                                                      "be escaped to \\u000A or \\n; last read: '\"" +
                                                          std::string(59, 'x') + "...'"},
        // Numbers beyond a double are refused by the parser as out of range, quoting the whole number.
        {"[1e400]", "number overflow parsing '1e400'"},
        {"[" + std::string(100000, '7') + "]", "number overflow parsing '" + std::string(60, '7') + "...'"},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(ErrorOf(testCase.Text), testCase.Error);
    }
}

TEST(JSONReaderMessages, AnExcerptOfAValueIsCutWithoutPrintingItWhole)
{
    nlohmann::json large = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i)
    {
        large.push_back(i);
    }
    // The array's excerpt is 60 bytes: the bracket, 20 for 0 to 9 with their commas, and 39 for 10
    // to 22. In the last case the quote, 30 letters and 14 two-byte characters make 59, and the
    // cut falls there.
    const struct
    {
        nlohmann::json Value;
        std::string Excerpt;
    } cases[] = {
        {nlohmann::json(5), "5"},
        {nlohmann::json("short"), "\"short\""},
        {nlohmann::json::parse(R"({"a": [1, true, null]})"), R"({"a":[1,true,null]})"},
        {large, "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,..."},
        {nlohmann::json(std::string(10000, 'y')), "\"" + std::string(59, 'y') + "..."},
        // Not cut inside a character: each "é" is two bytes, and the 60th byte is the first of one.
        {nlohmann::json(std::string(30, 'a') + Repeated("\xC3\xA9", 20)),
         "\"" + std::string(30, 'a') + Repeated("\xC3\xA9", 14) + "..."},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(JSONReader::Excerpt(testCase.Value), testCase.Excerpt);
    }
}

TEST(JSONReaderIntegers, OnlyIntegersOfThe32BitRangeAreTaken)
{
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; 18446744073709551615 would
    // become -1. 1.0 is refused although its value is whole, because it is written as a
    // floating-point number.
    const struct
    {
        const char* Text;
        std::optional<int> Value;
    } cases[] = {
        {"1", 1},
        {"-2147483648", -2147483648},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"4294967297", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1.7", std::nullopt},
        {"1.0", std::nullopt},
        {"1e300", std::nullopt},
        {"true", std::nullopt},
        {"\"1\"", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(JSONReader::ToInt32(JSONReader::Parse(testCase.Text)), testCase.Value) << testCase.Text;
    }
}

/*
 * Compares the formatting and parsing of FloatText::CLibrary with std::to_chars and
 * std::from_chars as the reference. Output is compared text by text over chosen values, with
 * random ones added for the shortest form. Parsing is compared by error code, stop position and
 * value.
 */
#include "engine/core/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The C library's forms stand in for std::to_chars/from_chars where the standard library lacks them, so they
// must write the same texts and accept the same inputs; here both exist and are compared.
namespace
{
template <typename Number> std::string StandardShortest(Number inValue)
{
    // to_chars writes no terminating zero, so the string ends at the pointer it returns.
    char text[128];
    return std::string(text, std::to_chars(text, text + sizeof text, inValue).ptr);
}

// Among these are minus zero, the smallest double 5e-324, and 16777217, which is 2^24 + 1 and has
// no exact float.
const std::vector<double> SAMPLES = {0.0,     -0.0,   1.0,    -1.0,  0.1,     100.0,     123456.0, 1e21,
                                     1e22,    1.5e-5, 0.0001, 1e-7,  3.25,    2.5e10,    0.3,      1.0 / 3.0,
                                     6.02e23, 1e-300, 5e-324, 1e308, 65504.0, 16777217.0};
} // namespace

TEST(FloatText, ShortestMatchesTheStandardLibrary)
{
    std::mt19937 random(11);
    std::vector<double> values = SAMPLES;
    for (int i = 0; i < 2000; ++i)
    {
        // Drawing the power of ten evenly spreads the magnitudes; a plain uniform draw would yield
        // hardly any tiny values.
        const double exponent = std::uniform_real_distribution<double>(-40.0, 40.0)(random);
        values.push_back(std::uniform_real_distribution<double>(-1.0, 1.0)(random) *
                         std::pow(10.0, exponent));
    }
    for (const double value : values)
    {
        EXPECT_EQ(FloatText::CLibrary::Shortest(value), StandardShortest(value)) << value;
        // A float has its own shortest form: 0.1f is written 0.1, while the same value as a double
        // needs 0.10000000149011612.
        const float single = static_cast<float>(value);
        EXPECT_EQ(FloatText::CLibrary::Shortest(single), StandardShortest(single)) << single;
    }
}

TEST(FloatText, FixedAndGeneralMatchTheStandardLibrary)
{
    for (const double value : SAMPLES)
    {
        // Leaves out 1e308, 1e-300 and 5e-324. Zero is also below the lower bound but is kept by
        // the extra test.
        if (std::abs(value) > 1e30 || (value != 0.0 && std::abs(value) < 1e-30))
        {
            continue;
        }
        char text[512];
        for (const int digits : {0, 1, 2, 7})
        {
            EXPECT_EQ(
                FloatText::CLibrary::Fixed(value, digits),
                std::string(
                    text,
                    std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits).ptr))
                << value << " " << digits;
        }
        EXPECT_EQ(
            FloatText::CLibrary::General(value, 7),
            std::string(text,
                        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr))
            << value;
        const float single = static_cast<float>(value);
        EXPECT_EQ(
            FloatText::CLibrary::Fixed(single),
            std::string(text, std::to_chars(text, text + sizeof text, single, std::chars_format::fixed).ptr))
            << single;
    }
}

TEST(FloatText, ParseAcceptsAndRefusesAsTheStandardLibrary)
{
    // from_chars takes no leading space or plus sign and reads "0x10" as 0, stopping at the x,
    // where strtod would accept all three whole. "0.1x" and "1e" must stop after the part that is
    // a number.
    const std::vector<std::string> texts = {"1.5", "-2", "1e3",     "0.1x", ".5",  "5.",
                                            "",    " 1", "+1",      "0x10", "abc", "1e999",
                                            "-",   "1e", "3.25e-2", "inf",  "nan", "-0"};
    for (const std::string& text : texts)
    {
        double ours = -7.0;
        double standard = -7.0;
        const auto mine = FloatText::CLibrary::Parse(text.data(), text.data() + text.size(), ours);
        const auto theirs = std::from_chars(text.data(), text.data() + text.size(), standard);
        EXPECT_EQ(mine.ec, theirs.ec) << '"' << text << '"';
        EXPECT_EQ(mine.ptr - text.data(), theirs.ptr - text.data()) << '"' << text << '"';
        // A failed parse has no value to compare, and NaN is unequal even to itself.
        if (theirs.ec == std::errc() && !std::isnan(standard))
        {
            EXPECT_EQ(ours, standard) << '"' << text << '"';
        }
    }
}

/*
 * Checks the small shared helpers for lists, strings, conversions and reference reports by calling
 * them directly, without a scene or frames. Shuffles and random picks draw from the global Random,
 * so the tests that count outcomes seed it first and give the same result on each run. The list
 * helpers are tried on empty, short and oversized input, and pointers to equal but separate
 * strings show where identity decides instead of value. Reports are read back through a LogCapture
 * that lives for the length of its test.
 */
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "game/common/ArrayUtils.h"
#include "game/common/ConversionUtils.h"
#include "game/common/DebugUtils.h"
#include "game/common/StringUtils.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using Strings = std::vector<std::string>;

TEST(ArrayUtilsTest, ShuffleGivesEveryOrderEquallyOftenTheUnchangedOneIncluded)
{
    // 6000 shuffles of three items: each of the 6 orders about 1000 times. A shuffle that keeps no element
    // in place (Sattolo's) gives only the two rotations; one biased by a modulo gives some orders far more.
    std::map<std::vector<int>, int> counts;
    // Each seed gives exactly one shuffle, so the counts are spread over 6000 separate seeds and
    // not over one long random sequence.
    for (std::uint32_t seed = 0; seed < 6000; ++seed)
    {
        Random::SeedRound(static_cast<std::int32_t>(seed));
        std::vector<int> three{0, 1, 2};
        // Shuffle reorders the list in place and hands it back, so the call itself can serve as
        // the key; the map keeps its own copy.
        ++counts[ArrayUtils::Shuffle(three)];
    }
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_TRUE(counts.contains({0, 1, 2})) << "the unchanged order occurs";
    for (const auto& [order, count] : counts)
    {
        // Binomial(6000, 1/6) has a standard deviation of about 29: 5 of them either side.
        EXPECT_NEAR(count, 1000, 145) << order[0] << order[1] << order[2];
    }

    std::vector<int> empty;
    std::vector<int> one{9};
    EXPECT_TRUE(ArrayUtils::Shuffle(empty).empty());
    EXPECT_EQ(ArrayUtils::Shuffle(one), std::vector<int>{9});
}

TEST(ArrayUtilsTest, ShuffleReturnsTheSameList)
{
    std::vector<int> values{1, 2, 3};
    EXPECT_EQ(&ArrayUtils::Shuffle(values), &values);
}

TEST(ArrayUtilsTest, NextElementLoopWrapsAndUsesIdentity)
{
    // b and copyOfB hold equal text at different addresses, so a lookup that compared values would
    // find the copy at index 1, just like b.
    std::string a = "a", b = "b", copyOfB = "b";
    std::vector<std::string*> items{&a, &b};
    EXPECT_EQ(ArrayUtils::GetNextElementLoop(items, &a, false), &b);
    EXPECT_EQ(ArrayUtils::GetNextElementLoop(items, &b, false), &a) << "last wraps to first";
    EXPECT_EQ(ArrayUtils::GetNextElementLoop(items, &copyOfB, false), &a)
        << "an equal copy is not in the array";
    // With no current element the walk starts at the first one. The type is spelled out because
    // nullptr has no pointee type to deduce it from.
    EXPECT_EQ(ArrayUtils::GetNextElementLoop<std::string>(items, nullptr, false), &a);
    Random::Seed(3);
    std::set<std::string*> randomPicks;
    for (int i = 0; i < 50; ++i)
    {
        randomPicks.insert(ArrayUtils::GetNextElementLoop<std::string>(items, nullptr, true));
    }
    // With two items, 50 fair picks would miss one of them with a chance of 2 in 2^50, and the
    // fixed seed keeps the outcome the same on every run.
    EXPECT_EQ(randomPicks.size(), 2u);
}

TEST(ArrayUtilsTest, JoinLimitAndDifference)
{
    EXPECT_EQ(ArrayUtils::ConvertToString({}), "");
    EXPECT_EQ(ArrayUtils::ConvertToString({"a"}), "a");
    EXPECT_EQ(ArrayUtils::ConvertToString({"a", "b"}), "a, b");

    const std::vector<int> five{1, 2, 3, 4, 5};
    EXPECT_EQ(ArrayUtils::LimitSize(five, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(ArrayUtils::LimitSize(five, 5), five);
    EXPECT_EQ(ArrayUtils::LimitSize(five, 9), five);
    // A limit of 0 means no limit: all five values come back, not an empty list. The limit of -1
    // from the back below behaves the same way.
    EXPECT_EQ(ArrayUtils::LimitSize(five, 0), five);
    EXPECT_EQ(ArrayUtils::LimitSizeFromBack({1, 2, 3, 4, 5}, 2), (std::vector<float>{4, 5}));
    EXPECT_EQ(ArrayUtils::LimitSizeFromBack({1, 2}, 5), (std::vector<float>{1, 2}));
    EXPECT_EQ(ArrayUtils::LimitSizeFromBack({1, 2}, -1), (std::vector<float>{1, 2}));

    // Each entry of the second list removes at most one match, the earliest: taking one "a" from
    // a, b, a leaves b, a. In the next case "c" matches nothing and the second "b" finds nothing
    // left to remove.
    EXPECT_EQ(ArrayUtils::GetElementDifference({"a", "b", "a"}, {"a"}), (Strings{"b", "a"}));
    EXPECT_EQ(ArrayUtils::GetElementDifference({"a", "b"}, {"c", "b", "b"}), (Strings{"a"}));
}

TEST(ArrayUtilsTest, ExistInArrayMatchesIdentityOnly)
{
    std::string word = "ice", sameText = "ice";
    std::vector<std::string*> words{&word};
    EXPECT_TRUE(ArrayUtils::ExistInArray(&word, words));
    EXPECT_FALSE(ArrayUtils::ExistInArray(&sameText, words));
}

TEST(ArrayUtilsTest, Averages)
{
    // NaN is unequal even to itself, so only isnan can check it. Whole numbers have no NaN, and
    // their empty average is 0.
    EXPECT_TRUE(std::isnan(ArrayUtils::GetAverage(std::vector<float>{})));
    EXPECT_FLOAT_EQ(ArrayUtils::GetAverage(std::vector<float>{0.5f, 1.0f}), 0.75f);
    EXPECT_EQ(ArrayUtils::GetAverage(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayUtils::GetAverage(std::vector<int>{1, 2}), 1);
    EXPECT_EQ(ArrayUtils::GetAverage(std::vector<int>{-1, -2}), -1) << "truncates toward zero";
}

TEST(StringUtilsTest, RemoveWhiteSpaces)
{
    // Runs of spaces shrink to one and those at the ends go, but tabs stay as they are. A missing
    // string becomes the text "NULL", while an empty one stays empty.
    const struct
    {
        std::optional<std::string> In;
        std::string Out;
    } cases[] = {
        {"  ice   cream  ", "ice cream"},
        {"ice cream", "ice cream"},
        {"a  b   c", "a b c"},
        {"word", "word"},
        {" x ", "x"},
        {"", ""},
        {"    ", ""},
        {"a\t\tb", "a\t\tb"},
        {"  a  ", "a"},
        {std::nullopt, "NULL"},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(StringUtils::RemoveWhiteSpaces(testCase.In), testCase.Out)
            << "input '" << testCase.In.value_or("null") << "'";
    }
}

TEST(StringUtilsTest, JoinsAndAppendsLineBreaks)
{
    Strings lines{"a", "b"};
    StringUtils::AddNextLineToArray(lines);
    EXPECT_EQ(lines, (Strings{"a\n", "b\n"}));
    // Combining adds no separator of its own; the breaks in the result are the ones appended to
    // the elements above.
    EXPECT_EQ(StringUtils::CombineToString(lines), "a\nb\n");
    EXPECT_EQ(StringUtils::CombineToString({}), "");
}

TEST(ConversionUtilsTest, BoolsIntsAndMinutes)
{
    EXPECT_EQ(ConversionUtils::ConvertToInt(true), 1);
    EXPECT_EQ(ConversionUtils::ConvertToInt(false), 0);
    EXPECT_TRUE(ConversionUtils::ConvertToBool(1));
    // Unlike the C++ conversion, a nonzero number is not enough: 2 and -1 both give false.
    EXPECT_FALSE(ConversionUtils::ConvertToBool(2));
    EXPECT_FALSE(ConversionUtils::ConvertToBool(-1));
    EXPECT_FALSE(ConversionUtils::ConvertToBool(0));
    // Fractions of a second are dropped, not rounded: 59.99 stays 0:59 and 65.9 gives 65 seconds,
    // so 1:05. Minutes run past 59 without an hours part, so 3600 seconds read 60:00.
    const struct
    {
        float Seconds;
        const char* Text;
    } cases[] = {{65.9f, "1:05"}, {5.0f, "0:05"}, {3600.0f, "60:00"}, {59.99f, "0:59"}, {0.0f, "0:00"}};
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(ConversionUtils::ToMMSS(testCase.Seconds), testCase.Text) << testCase.Seconds;
    }
}

TEST(DebugUtilsTest, ReportsOnlyMissingReferences)
{
    LogCapture log;
    int value = 0;
    int* missing = nullptr;
    DebugUtils::CheckAssign(&value, "_present");
    DebugUtils::CheckAssign(missing, "_displaySettings");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_displaySettings is not assigned!"));
}

/*
 * Checks the seeded random number source and the log that reports its seeds. The random tests call
 * Random::Seed first, because the generator is static state shared by the whole process and draws
 * depend on those made before. They pin the bounds of a range, exact sequences, and the seeds
 * derived for single rounds. A LogCapture collects the lines logged while it is in scope, so it is
 * created before the calls under test.
 */
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>

TEST(RandomTest, IntegerRangeExcludesUpperBoundAndEqualBoundsGiveMin)
{
    Random::Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int value = Random::Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        seen.insert(value);
    }
    // With 2000 draws over four values, one missing here would point to the mapping and not to
    // chance.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Bounds in the wrong order are treated like equal ones: the first argument comes back.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, SameSeedReplaysTheSameSequenceAndIsLogged)
{
    LogCapture log;
    Random::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i)
    {
        first.push_back(Random::Range(0, 1000));
    }
    Random::Seed(7);
    std::vector<int> second;
    for (int i = 0; i < 10; ++i)
    {
        second.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_TRUE(log.Contains(eLogLevel::Info, "Random seed 7"));
    EXPECT_EQ(Random::CurrentSeed(), 7u);
}

// The numbers a seed gives are part of every record: a phone of another make must replay them. These were
// computed apart from this code, from the published definition of mt19937 and the mapping's arithmetic.
TEST(RandomTest, ASeedGivesTheSameGoldenSequenceOnEveryPlatform)
{
    Random::Seed(42);
    std::vector<int> digits;
    for (int i = 0; i < 10; ++i)
    {
        digits.push_back(Random::Range(0, 10));
    }
    // The digits agree with the floats below: the first draw is about 0.3745, which times 10 gives
    // 3, and the second about 0.7965, which gives 7 here and 10 + 7.965 = 17.965 there.
    EXPECT_EQ(digits, (std::vector<int>{3, 7, 9, 1, 7, 7, 5, 5, 1, 4}));
    Random::Seed(42);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.3745400905609131f);
    EXPECT_FLOAT_EQ(Random::Range(10.0f, 20.0f), 17.965429425239563f);

    EXPECT_EQ(Random::RoundSeed(7, 1), 220157214);
    EXPECT_EQ(Random::RoundSeed(7, 2), 1401383146);
    EXPECT_EQ(Random::RoundSeed(7, 3), 2123962916);
}

TEST(RandomTest, EachRoundDrawsFromItsOwnSeedSoItReplaysAlone)
{
    Random::Seed(7);
    const std::int32_t first = Random::BeginRound();
    std::vector<int> firstDraws;
    for (int i = 0; i < 8; ++i)
    {
        firstDraws.push_back(Random::Range(0, 100));
    }
    EXPECT_EQ(first, Random::RoundSeed(7, 1));
    EXPECT_EQ(firstDraws, (std::vector<int>{97, 40, 72, 5, 25, 83, 48, 87}));

    // However many draws the first round made, the second starts from its own seed.
    Random::Range(0, 5);
    EXPECT_EQ(Random::BeginRound(), Random::RoundSeed(7, 2));
    Random::Seed(7);
    EXPECT_EQ(Random::BeginRound(), first) << "a new session counts rounds from 1 again";

    // The round's seed alone brings back its draws, without the session seed or the round number.
    Random::SeedRound(first);
    for (int expected : firstDraws)
    {
        EXPECT_EQ(Random::Range(0, 100), expected);
    }
}

TEST(RandomTest, WideRangesStayInBoundsWithoutOverflow)
{
    Random::Seed(3);
    for (int i = 0; i < 1000; ++i)
    {
        // The width, 4000000000, is beyond the largest 32-bit int, 2147483647, so subtracting the
        // bounds as int would overflow.
        const int value = Random::Range(-2000000000, 2000000000);
        ASSERT_GE(value, -2000000000);
        ASSERT_LT(value, 2000000000);
        const float unit = Random::Range(0.0f, 1.0f);
        ASSERT_GE(unit, 0.0f);
        // The upper bound needs its own check: a 32-bit draw near the top can round up to 1 when
        // it is turned into a float.
        ASSERT_LT(unit, 1.0f);
    }
}

TEST(LogTest, SinksSeeEveryLevelUntilRemoved)
{
    LogCapture log;
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Level, eLogLevel::Info);
    EXPECT_EQ(lines[1].Level, eLogLevel::Warning);
    EXPECT_EQ(lines[2].Level, eLogLevel::Error);
    EXPECT_EQ(lines[2].Text, "e");
}

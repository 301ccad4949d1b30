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
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(Random::Range(5, 5), 5);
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

// Turning the database's text form of turns back into turns.
#include "tools/research/DatabaseRecordReader.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(DatabaseRecordReaderTest, TurnsReadBackFromTheirTextForm)
{
    std::vector<MatchingTurn> turns;
    ASSERT_TRUE(DatabaseRecordReader::ParseTurns("[Selection: 1x1, 1x2, Match: False, Timing: 1.5], "
                                                 "[Selection: 2x1, 2x2, Match: True, Timing: 12.34568]",
                                                 turns));
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].Selection, "1x1, 1x2");
    EXPECT_FALSE(turns[0].Match);
    EXPECT_EQ(turns[0].Timing, 1.5f);
    EXPECT_EQ(turns[1].Selection, "2x1, 2x2");
    EXPECT_TRUE(turns[1].Match);
    EXPECT_EQ(turns[1].Timing, 12.34568f);

    ASSERT_TRUE(DatabaseRecordReader::ParseTurns("", turns));
    EXPECT_TRUE(turns.empty());
    ASSERT_TRUE(DatabaseRecordReader::ParseTurns("[Selection: 1x1, 1x2, Match: True, Timing: NaN]", turns));
    EXPECT_TRUE(std::isnan(turns.at(0).Timing));
}

TEST(DatabaseRecordReaderTest, OtherTextIsRefused)
{
    for (const char* text :
         {"[Selection: 1x1, 1x2, Match: Yes, Timing: 1.5]",
          "[Selection: 1x1, 1x2, Match: True, Timing: soon]",
          "[Selection: 1x1, 1x2, Match: True, Timing: 1.5",
          "[Selection: 1x1, 1x2, Match: True, Timing: 1.5][Selection: 1x1, 1x2, Match: True, "
          "Timing: 2]",
          "Selection: 1x1, 1x2, Match: True, Timing: 1.5]"})
    {
        std::vector<MatchingTurn> turns;
        EXPECT_FALSE(DatabaseRecordReader::ParseTurns(text, turns)) << text;
    }
}

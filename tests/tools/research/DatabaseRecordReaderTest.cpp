// Turning the database's text form of turns back into turns.
#include "tools/research/DatabaseRecordReader.h"

#include <cmath>
#include <gtest/gtest.h>

// Checks the two parsers that rebuild MatchingTurn values from database text. ParseTurns reads a
// bracketed list and ParsePresses reads a JSON list, and both fill the same vector. Either may run
// first; the second call then completes the entries the first one made, and returns false if the
// two do not fit together.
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
    // Compared exactly: the text must give the same float as the literal, not merely one near it.
    EXPECT_EQ(turns[1].Timing, 12.34568f);

    // Empty text is a valid list of no turns, and the two turns already in the vector must go.
    ASSERT_TRUE(DatabaseRecordReader::ParseTurns("", turns));
    EXPECT_TRUE(turns.empty());
    ASSERT_TRUE(DatabaseRecordReader::ParseTurns("[Selection: 1x1, 1x2, Match: True, Timing: NaN]", turns));
    EXPECT_TRUE(std::isnan(turns.at(0).Timing));
}

// Each text departs from the form in one place: a Match other than True or False, a Timing that is
// no number, a missing closing bracket, no comma between two turns, a missing opening bracket.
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

// The presses come back in either column order, and a record made before presses were kept has none.
TEST(DatabaseRecordReaderTest, TurnPressesJoinTheirTurnsInEitherColumnOrder)
{
    const std::string turnsText = "[Selection: 1x1, 1x2, Match: False, Timing: 1.5], "
                                  "[Selection: 2x1, 2x2, Match: True, Timing: 3.25]";
    const std::string pressesText = R"([{"FirstCard": "1x1", "FirstPressTime": 0.75, "SecondPressTime": 1.5},)"
                                    R"( {"FirstCard": "2x1", "FirstPressTime": 2.5, "SecondPressTime": null}])";
    for (const bool turnsFirst : {true, false})
    {
        // A fresh vector for each order, so nothing from the first pass can fill a gap in the
        // second.
        std::vector<MatchingTurn> turns;
        if (turnsFirst)
        {
            ASSERT_TRUE(DatabaseRecordReader::ParseTurns(turnsText, turns));
        }
        ASSERT_TRUE(DatabaseRecordReader::ParsePresses(pressesText, turns));
        if (!turnsFirst)
        {
            ASSERT_TRUE(DatabaseRecordReader::ParseTurns(turnsText, turns));
        }
        ASSERT_EQ(turns.size(), 2u) << turnsFirst;
        EXPECT_EQ(turns[0].Selection, "1x1, 1x2");
        EXPECT_EQ(turns[0].FirstCard, "1x1");
        EXPECT_EQ(turns[0].FirstPressTime, 0.75f);
        EXPECT_EQ(turns[0].SecondPressTime, 1.5f);
        EXPECT_EQ(turns[1].Timing, 3.25f);
        EXPECT_EQ(turns[1].FirstCard, "2x1");
        EXPECT_EQ(turns[1].FirstPressTime, 2.5f);
        // The JSON null becomes NaN. It needs isnan, since NaN compares unequal even to itself.
        EXPECT_TRUE(std::isnan(turns[1].SecondPressTime));
    }

    std::vector<MatchingTurn> older;
    ASSERT_TRUE(DatabaseRecordReader::ParseTurns(turnsText, older));
    // Empty text means that no presses were kept, so it is accepted beside two turns, whereas a
    // JSON list of one press is not.
    ASSERT_TRUE(DatabaseRecordReader::ParsePresses("", older));
    EXPECT_TRUE(older[0].FirstCard.empty());
    EXPECT_TRUE(std::isnan(older[0].FirstPressTime));
}

TEST(DatabaseRecordReaderTest, PressesThatDoNotFitTheirTurnsAreRefused)
{
    const std::string twoTurns = "[Selection: 1x1, 1x2, Match: False, Timing: 1.5], "
                                 "[Selection: 2x1, 2x2, Match: True, Timing: 3.25]";
    // One press for two turns, an object in place of a list, a list of numbers, and text that is
    // not JSON.
    for (const char* presses : {R"([{"FirstCard": "1x1", "FirstPressTime": 0.75, "SecondPressTime": 1.5}])",
                                R"({"FirstCard": "1x1"})", "[1, 2]", "not json"})
    {
        std::vector<MatchingTurn> turns;
        ASSERT_TRUE(DatabaseRecordReader::ParseTurns(twoTurns, turns));
        EXPECT_FALSE(DatabaseRecordReader::ParsePresses(presses, turns)) << presses;
    }
    // In this order the mismatch can only show once the turns arrive: one press alone is accepted,
    // then two turns are refused.
    std::vector<MatchingTurn> pressesFirst;
    ASSERT_TRUE(DatabaseRecordReader::ParsePresses(
        R"([{"FirstCard": "1x1", "FirstPressTime": 0.75, "SecondPressTime": 1.5}])", pressesFirst));
    EXPECT_FALSE(DatabaseRecordReader::ParseTurns(twoTurns, pressesFirst));
}

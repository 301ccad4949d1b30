/*
 * Pins the exact text that research packets, single turns, floats and bools are turned into. The
 * packet tests fill a record and compare the whole result, so labels, line order, separators and
 * the missing line break at the end are all part of what is checked. The number cases cover the
 * float format on its own, including values that the packet examples do not reach.
 */
#include "game/research/DataPacketUtils.h"

#include <gtest/gtest.h>
#include <limits>

TEST(DataPacketUtils, MemoryListPacketTextForm)
{
    MemoryListPacket packet;
    packet.GUID = "abc";
    // The marker text must not turn up in the result, which shows that this member is not printed.
    // The same marker is used for the false memory words, and the age of 30 has no line either.
    packet.ParticipantID = "left out";
    packet.Nickname = "Ana";
    packet.Age = 30;
    packet.Country = "Malaysia";
    packet.Gender = "Female";
    packet.Language = "Tamil";
    // Words are joined with a comma and a space in the order of the list, so the pool becomes
    // "cat, dog, sun".
    packet.WordPool = {"cat", "dog", "sun"};
    packet.WordsShown = {"dog", "cat"};
    packet.SelectedWords = {"cat"};
    packet.FalseMemoryWords = {"left out"};
    packet.Accuracy = 0.5f;
    packet.ResponseTime = 12.25f;
    packet.AverageAccuracy = 0.8f;
    // A NaN average still gets its line, with the text "NaN". The average response time is printed
    // before the average accuracy.
    packet.AverageResponseTime = std::numeric_limits<float>::quiet_NaN();
    packet.WordDisplayRate = 1.0f;
    packet.Cheats = true;

    EXPECT_EQ(DataPacketUtils::ToString(packet), "GUID: abc\n"
                                                 "Name: Ana\n"
                                                 "Country: Malaysia\n"
                                                 "Gender: Female\n"
                                                 "Language: Tamil\n"
                                                 "All Words: cat, dog, sun\n"
                                                 "Words Shown: dog, cat\n"
                                                 "Selected Words: cat\n"
                                                 "Accuracy: 0.5\n"
                                                 "Response Time: 12.25\n"
                                                 "Avg. Response Time: NaN\n"
                                                 "Avg. Accuracy: 0.8\n"
                                                 "Display Rate: 1\n"
                                                 "Cheats: True");
}

TEST(DataPacketUtils, MatchingPacketTextFormEndsWithTheTurns)
{
    MatchingPacket packet;
    packet.GUID = "abc";
    packet.Nickname = "Ana";
    packet.Country = "Malaysia";
    packet.Gender = "Male";
    packet.Language = "Chinese";
    packet.GridSize = "3x4";
    packet.TimeSpent = 42.5f;
    packet.Accuracy = 0.5f;
    packet.NumOfTurns = 2;
    packet.NumOfCardsToMatch = 2;
    packet.Theme = "Animals";
    // A turn holds the selection, whether it matched, and its time. The selection contains the
    // same comma and space that separate the turns, so the text cannot be split at commas; the
    // brackets mark where a turn ends.
    packet.Turns = {{"1x1, 1x2", false, 1.25f}, {"2x1, 3x4", true, 2.5f}};

    EXPECT_EQ(DataPacketUtils::ToString(packet), "GUID: abc\n"
                                                 "Name: Ana\n"
                                                 "Country: Malaysia\n"
                                                 "Gender: Male\n"
                                                 "Language: Chinese\n"
                                                 "Grid Size: 3x4\n"
                                                 "Time Spent: 42.5\n"
                                                 "Accuracy: 0.5\n"
                                                 "Num of Turns: 2\n"
                                                 "Num of Cards to Match: 2\n"
                                                 "Theme: Animals\n"
                                                 "Turns: [Selection: 1x1, 1x2, Match: False, Timing: 1.25], "
                                                 "[Selection: 2x1, 3x4, Match: True, Timing: 2.5]");
}

TEST(DataPacketUtils, TurnTextForms)
{
    const MatchingTurn turn{"2x3, 1x1", true, 2.5f};
    EXPECT_EQ(turn.ConvertToString(), "[Selection: 2x3, 1x1, Match: True, Timing: 2.5]");
    // Without turns the result is empty, with no brackets or separator.
    EXPECT_EQ(MatchingPacket{}.ConvertTurnsToString(), "");
}

TEST(DataPacketUtils, FloatsHaveAtMostSevenSignificantDigitsAndAPoint)
{
    const std::vector<std::pair<float, std::string>> cases = {
        {0.8f, "0.8"},
        {2.5f, "2.5"},
        {0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {12345.678f, "12345.68"},
        {123456789.0f, "1.234568e+08"},
        {0.00001f, "1e-05"},
        {-4.75f, "-4.75"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& [value, expected] : cases)
    {
        EXPECT_EQ(DataPacketUtils::ToString(value), expected);
    }
    // A bool gives a capitalised word, the same form as in the Cheats and Match parts of the
    // packets.
    EXPECT_EQ(DataPacketUtils::ToString(false), "False");
}

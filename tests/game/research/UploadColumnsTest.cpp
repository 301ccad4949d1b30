// The upload against databases of both shapes: the first research tables, and those with the columns added
// later for the records' newer fields.
#include "UploadFixture.h"

#include "game/research/DataSender.h"

#include <gtest/gtest.h>

namespace
{
// Starts from the fixture's record, which leaves the newer fields unset, and fills them in. The
// tests below compare columns with these exact values, so a change here needs the same change in
// their expected rows.
MemoryListPacket NewMemoryRecord()
{
    MemoryListPacket packet = UploadFixture::MemoryRecord("g1", "apple");
    packet.RecordedAt = "2026-03-14T09:26:53.589Z";
    packet.SessionId = "5e551011";
    packet.AppVersion = "1.4.0";
    packet.Seed = 220157214;
    packet.GameLanguage = "Tamil";
    packet.PoolId = "Pool_Tamil_2";
    packet.FirstWordDelay = 0.5f;
    packet.PercentageOfCorrectWords = 0.8f;
    packet.ShuffleWords = true;
    packet.WordCount = 12;
    packet.ScoreDelay = 2.0f;
    // 1.25 and 2.5 have exact binary forms, so the Picks column can be compared as text without
    // rounding digits.
    packet.Picks = std::vector<MemoryListPick>{{"apple", true, 1.25f}, {"stone", true, 2.5f}};
    packet.FrameSeconds = 0.0166f;
    packet.CriticalWord = "stone";
    packet.CriticalWordPicked = true;
    packet.StudyId = "drm-pilot";
    packet.StudyVersion = 3;
    packet.TestMode = "old-new";
    packet.ListIndex = 2;
    packet.ListCount = 5;
    return packet;
}

// The matching counterpart of NewMemoryRecord. Its GUID is the same "g1", as both records belong
// to one participant.
MatchingPacket NewMatchingRecord()
{
    MatchingPacket packet = UploadFixture::MatchingRecord("g1", "Fruit");
    packet.RecordedAt = "2026-03-14T09:30:00.000Z";
    packet.SessionId = "5e551011";
    packet.AppVersion = "1.4.0";
    packet.Seed = 1401383146;
    // Each picture is a four-byte UTF-8 character, so the Layout check also covers text outside
    // ASCII.
    packet.Layout = std::vector<MatchingCell>{{"1x1", "🍎"}, {"1x2", "🍐"}};
    packet.MemorizeSkipped = false;
    packet.MemorizeSeconds = 3.0f;
    packet.FrameSeconds = 0.0166f;
    // Only the first of the record's two turns gets press details. The second keeps none, which is
    // how TurnPresses comes to show both a filled and an empty entry.
    packet.Turns[0].FirstCard = "1x2";
    packet.Turns[0].FirstPressTime = 0.75f;
    packet.Turns[0].SecondPressTime = 1.5f;
    packet.StudyId = "drm-pilot";
    packet.StudyVersion = 3;
    return packet;
}

// One case of the parameterised test: how to start the server and how wide its two tables must
// then be.
struct Shape
{
    const char* Name;
    std::vector<std::string> ServerArguments;
    size_t MemoryListColumns;
    size_t MatchingColumns;
};

// Runs the same upload once per Shape, with a record that has the newer fields and one that lacks
// them for each table.
class UploadColumnsTest : public UploadFixture, public ::testing::WithParamInterface<Shape>
{
protected:
    // Puts the new record before the earlier one in both lists. The checks rely on this order: row
    // 0 is the new record and row 1 the earlier one. The error text is cleared first so that a
    // failure message belongs to this call.
    bool Send(const ResearchDbProcess& inServer)
    {
        _error.clear();
        return DataSender::SendDataToDatabase(SettingsFor(inServer), {NewMemoryRecord(), _earlierMemory},
                                              {NewMatchingRecord(), _earlierMatching}, _error);
    }

    // Records made by a build from before the added fields: they hold none of them.
    const MemoryListPacket _earlierMemory = MemoryRecord("g1", "pear");
    // The theme differs from the new record's "Fruit", so finding "Animals" in row 1 shows which
    // record landed there.
    const MatchingPacket _earlierMatching = MatchingRecord("g1", "Animals");
    std::string _error;
};
} // namespace

TEST_P(UploadColumnsTest, NewAndEarlierRecordsReachEitherShapeOfTableOnceEach)
{
    const Shape& shape = GetParam();
    ResearchDbProcess server(shape.ServerArguments);
    ASSERT_TRUE(Send(server)) << _error;
    // The same four records go out again. If rows were added instead of replaced, each table would
    // hold four rows below, not two.
    ASSERT_TRUE(Send(server)) << "a second upload replaces the rows: " << _error;

    const std::vector<DbRow> memory = TableRows(server, "WordMemoryData");
    const std::vector<DbRow> matching = TableRows(server, "CardMatchingData");
    ASSERT_EQ(memory.size(), 2u);
    ASSERT_EQ(matching.size(), 2u);
    // TableRows selects every column, so the length of a row is the width of the table. This
    // confirms that the server really has the shape the case is about.
    EXPECT_EQ(memory[0].size(), shape.MemoryListColumns);
    EXPECT_EQ(matching[0].size(), shape.MatchingColumns);
    // Positions 1 and 8 lie within the first 13 and 10 columns, so the same index serves both
    // shapes.
    EXPECT_EQ(memory[0][1], "P-g1");
    EXPECT_EQ(matching[1][8], "Animals");
}

// The wide memory table has 33 - 13 = 20 more columns than the narrow one, as many as the two
// SELECTs on WordMemoryData below name together (13 and 7). The lambda supplies the test name
// suffix, which GoogleTest limits to letters, digits and underscores, so a Shape's Name must keep
// to these.
INSTANTIATE_TEST_SUITE_P(Shapes, UploadColumnsTest,
                         ::testing::Values(Shape{"FirstColumnsOnly", {"--first-columns-only"}, 13, 10},
                                           Shape{"WithTheAddedColumns", {}, 33, 21}),
                         [](const auto& inInfo) { return std::string(inInfo.param.Name); });

TEST_F(UploadFixture, ATableWithTheAddedColumnsGetsEveryFieldAndNullWhereARecordHasNone)
{
    ResearchDbProcess server;
    std::string error;
    ASSERT_TRUE(DataSender::SendDataToDatabase(
        SettingsFor(server), {NewMemoryRecord(), MemoryRecord("g1", "pear")}, {NewMatchingRecord()}, error))
        << error;

    // The order of this list fixes the indexes used below: 6, 7, 10 and 12 are the fractional
    // numbers, the rest are compared as text.
    const std::vector<DbRow> memory =
        server.Rows("SELECT RecordedAt, SessionId, AppVersion, Seed, GameLanguage, PoolId, FirstWordDelay, "
                    "PercentageOfCorrectWords, ShuffleWords, WordCount, ScoreDelay, Picks, FrameSeconds "
                    "FROM WordMemoryData ORDER BY rowid");
    ASSERT_EQ(memory.size(), 2u);
    const DbRow& row = memory[0];
    const DbRow texts = {row[0], row[1], row[2], row[3], row[4], row[5], row[8], row[9], row[11]};
    EXPECT_EQ(
        texts,
        (DbRow{"2026-03-14T09:26:53.589Z", "5e551011", "1.4.0", "220157214", "Tamil", "Pool_Tamil_2", "1",
               "12",
               R"([{"Word":"apple","Picked":true,"Time":1.25},{"Word":"stone","Picked":true,"Time":2.5}])"}));
    // 0.8f and 0.0166f have no exact binary form, so their text may carry extra digits. They are
    // parsed and compared within 1e-6, which is wider than the error of a float of this size.
    const std::pair<size_t, double> numbers[] = {{6, 0.5}, {7, 0.8}, {10, 2.0}, {12, 0.0166}};
    for (const auto& [column, value] : numbers)
    {
        // Stops the test at a NULL, because the next line dereferences the optional.
        ASSERT_TRUE(row[column].has_value()) << "column " << column;
        EXPECT_NEAR(std::stod(*row[column]), value, 1e-6) << "column " << column;
    }
    // The earlier record set none of the 13 selected fields, so every value must be NULL and not a
    // default such as 0 or an empty text.
    for (size_t column = 0; column < memory[1].size(); ++column)
    {
        EXPECT_EQ(memory[1][column], std::nullopt) << "column " << column << " of the earlier record";
    }

    const std::vector<DbRow> matching =
        server.Rows("SELECT RecordedAt, Seed, Layout, MemorizeSkipped, MemorizeSeconds, TurnPresses "
                    "FROM CardMatchingData");
    ASSERT_EQ(matching.size(), 1u);
    EXPECT_EQ(matching[0][0], "2026-03-14T09:30:00.000Z");
    EXPECT_EQ(matching[0][1], "1401383146");
    EXPECT_EQ(matching[0][2], R"([{"Cell":"1x1","Picture":"🍎"},{"Cell":"1x2","Picture":"🍐"}])");
    // MemorizeSkipped was set to false, which is stored as 0. NULL is kept for records that do not
    // know the answer.
    EXPECT_EQ(matching[0][3], "0");
    EXPECT_EQ(matching[0][4], "3.0");
    // The two literals join into one JSON array with an entry per turn. The second turn has no
    // press details: its card becomes an empty text, while its times become null.
    EXPECT_EQ(matching[0][5], R"([{"FirstCard":"1x2","FirstPressTime":0.75,"SecondPressTime":1.5},)"
                              R"({"FirstCard":"","FirstPressTime":null,"SecondPressTime":null}])");
}

// The study's fields, the critical word and the list's place; a record without a study or critical word
// leaves them NULL rather than "version 0" or "not picked".
TEST_F(UploadFixture, TheStudyAndCriticalWordFieldsReachTheirColumns)
{
    ResearchDbProcess server;
    std::string error;
    ASSERT_TRUE(DataSender::SendDataToDatabase(SettingsFor(server),
                                               {NewMemoryRecord(), MemoryRecord("g1", "pear")},
                                               {NewMatchingRecord(), MatchingRecord("g1", "Animals")}, error))
        << error;
    const std::vector<DbRow> memory = server.Rows(
        "SELECT CriticalWord, CriticalWordPicked, StudyId, StudyVersion, TestMode, ListIndex, ListCount "
        "FROM WordMemoryData ORDER BY rowid");
    ASSERT_EQ(memory.size(), 2u);
    EXPECT_EQ(memory[0], (DbRow{"stone", "1", "drm-pilot", "3", "old-new", "2", "5"}));
    // With parentheses this is a row of seven NULLs, one for each selected column.
    EXPECT_EQ(memory[1], DbRow(7, std::nullopt));
    const std::vector<DbRow> matching =
        server.Rows("SELECT StudyId, StudyVersion FROM CardMatchingData ORDER BY rowid");
    ASSERT_EQ(matching.size(), 2u);
    EXPECT_EQ(matching[0], (DbRow{"drm-pilot", "3"}));
    EXPECT_EQ(matching[1], DbRow(2, std::nullopt));
}

// The test items go to their own table, once each however often they are sent; a database without the table
// takes the answers all the same.
TEST_F(UploadFixture, TheTestItemsGoToTheirTableWhereTheDatabaseHasIt)
{
    MemoryListPacket answer = NewMemoryRecord();
    // The first item fills every field and the second leaves its optional ones empty, so one
    // upload covers both forms.
    answer.Items = std::vector<MemoryListItem>{
        {"apple", "Studied", true, 4, "Remember", 1.5f, 2.25f, 3.0f},
        {"stone", "Critical", false, std::nullopt, std::nullopt, 0.75f, std::nullopt, std::nullopt}};
    std::string error;
    ResearchDbProcess server;
    // Sent twice to show that items are replaced like the records they belong to: two rows must
    // remain, not four. The "pear" record has no items and must add no row.
    for (int upload = 0; upload < 2; ++upload)
    {
        ASSERT_TRUE(DataSender::SendDataToDatabase(SettingsFor(server), {answer, MemoryRecord("g1", "pear")},
                                                   {}, error))
            << error;
    }
    // The fourth column numbers the items from 1 in the order of the vector. For the second item
    // the missing text is stored as an empty string, while the missing numbers are NULL.
    EXPECT_EQ(TableRows(server, "WordMemoryItems"),
              (std::vector<DbRow>{{"g1", "5e551011", "2026-03-14T09:26:53.589Z", "1", "apple", "Studied", "1",
                                   "4", "Remember", "1.5", "2.25", "3.0"},
                                  {"g1", "5e551011", "2026-03-14T09:26:53.589Z", "2", "stone", "Critical",
                                   "0", std::nullopt, "", "0.75", std::nullopt, std::nullopt}}));

    // With the first columns only there is no items table, yet the upload must succeed and the
    // answer's own row must arrive.
    ResearchDbProcess older({"--first-columns-only"});
    ASSERT_TRUE(DataSender::SendDataToDatabase(SettingsFor(older), {answer}, {}, error)) << error;
    EXPECT_EQ(TableRows(older, "WordMemoryData").size(), 1u);
}

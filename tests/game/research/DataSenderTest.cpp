// The upload against the research database stand-in on a free loopback port.
#include "UploadFixture.h"

#include "game/research/DataSender.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
constexpr const char* WORDMEMORY = "WordMemoryData";
constexpr const char* CARDMATCHING = "CardMatchingData";
// Logged when an upload fails, so its presence or absence tells the two outcomes apart.
constexpr const char* RETRY_LATER = "Data will be sent on next application open";

// Each search starts one character after the last match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& inText, const std::string& inPart)
{
    size_t count = 0;
    for (size_t at = inText.find(inPart); at != std::string::npos; at = inText.find(inPart, at + 1))
    {
        ++count;
    }
    return count;
}
} // namespace

class DataSenderTest : public UploadFixture
{
protected:
    // Clears the message first, so that after several uploads in one test the text belongs to the
    // last one.
    bool Send(const DeploymentSettings& inSettings, const std::vector<MemoryListPacket>& inMemoryList,
              const std::vector<MatchingPacket>& inMatching)
    {
        _error.clear();
        return DataSender::SendDataToDatabase(inSettings, inMemoryList, inMatching, _error);
    }

    std::string _error;
};

// An upload with nothing to send counts as a success: it returns true, logs the success line and
// does not announce a retry.
TEST_F(DataSenderTest, WithoutRecordsNothingIsSentNotEvenALogin)
{
    // Settings that could not log in prove that no connection is tried.
    const DeploymentSettings unusable = DeploymentSettings::Load(Folder() + "/none.json");
    // Guards the premise of the test: with usable settings, a success would not show that the
    // login was skipped.
    ASSERT_FALSE(unusable.IsUsable());

    EXPECT_TRUE(Send(unusable, {}, {})) << _error;
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, "Data sent successfully"));
    EXPECT_FALSE(_log.ContainsSubstring(RETRY_LATER));
}

// The second upload sends the same records again. Since it first removes the rows of their GUID,
// the tables end up equal to the snapshot taken after the first upload instead of holding every
// row twice.
TEST_F(DataSenderTest, TwoUploadsInARowLeaveTheSameRowsWithOneLoginEach)
{
    ResearchDbProcess server;
    const DeploymentSettings settings = SettingsFor(server);
    const std::vector<MemoryListPacket> memoryList = {MemoryRecord("g1", "apple"),
                                                      MemoryRecord("g1", "pear")};
    const std::vector<MatchingPacket> matching = {MatchingRecord("g1", "Fruit")};

    ASSERT_TRUE(Send(settings, memoryList, matching)) << _error;
    const std::vector<DbRow> memoryRows = TableRows(server, WORDMEMORY);
    const std::vector<DbRow> matchingRows = TableRows(server, CARDMATCHING);
    ASSERT_TRUE(Send(settings, memoryList, matching)) << _error;

    ASSERT_EQ(memoryRows.size(), 2u);
    EXPECT_EQ(matchingRows.size(), 1u);
    EXPECT_EQ(TableRows(server, WORDMEMORY), memoryRows);
    EXPECT_EQ(TableRows(server, CARDMATCHING), matchingRows);
    // Column 3 holds the word pool, and the second row belongs to the second record, so the rows
    // keep the order of the records.
    EXPECT_EQ(memoryRows[1][3], "pear, river, stone");
    server.Stop();
    // Two uploads give two accepted logins, although each of them fills two tables.
    EXPECT_EQ(Count(server.LogText(), "accepted (TDS"), 2u) << server.LogText();
}

// The memory list mixes two GUIDs. Removing only the rows of the first record's GUID would leave
// the "new" rows in place, and the second upload would then double them.
TEST_F(DataSenderTest, RemovesTheRowsOfEveryGUIDOfAFileAndNoOther)
{
    ResearchDbProcess server;
    const DeploymentSettings settings = SettingsFor(server);
    // Rows of another installation.
    ASSERT_TRUE(Send(settings, {MemoryRecord("other", "moon")}, {MatchingRecord("other", "Sea")})) << _error;
    // A profile reset in between gave the later records a new identifier.
    const std::vector<MemoryListPacket> memoryList = {
        MemoryRecord("old", "apple"), MemoryRecord("new", "pear"), MemoryRecord("old", "plum")};
    const std::vector<MatchingPacket> matching = {MatchingRecord("new", "Fruit"),
                                                  MatchingRecord("old", "Toys")};

    ASSERT_TRUE(Send(settings, memoryList, matching)) << _error;
    ASSERT_TRUE(Send(settings, memoryList, matching)) << _error;

    std::vector<std::pair<std::string, std::string>> memoryKeys;
    for (const DbRow& row : TableRows(server, WORDMEMORY))
    {
        // Cells are optional because a column can be NULL, hence the dereference. Column 0 is the
        // GUID and column 4 the words shown, which together identify a record here.
        memoryKeys.emplace_back(*row[0], *row[4]);
    }
    std::vector<std::pair<std::string, std::string>> matchingKeys;
    for (const DbRow& row : TableRows(server, CARDMATCHING))
    {
        // Column 8 of the matching table is the theme.
        matchingKeys.emplace_back(*row[0], *row[8]);
    }
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // The rows of the other installation come first, as they were never removed. The rest follow
    // in record order, old, new, old, and are not grouped by GUID.
    EXPECT_EQ(memoryKeys, (Keys{{"other", "moon, river"},
                                {"old", "apple, river"},
                                {"new", "pear, river"},
                                {"old", "plum, river"}}));
    EXPECT_EQ(matchingKeys, (Keys{{"other", "Sea"}, {"new", "Fruit"}, {"old", "Toys"}}));
}

// An empty list means that its table is left alone, even though the GUID of the upload has rows
// there. The matching table ends with two rows, not three, because the earlier "Fruit" row is
// replaced.
TEST_F(DataSenderTest, OnlyAMatchingFileTouchesOnlyTheMatchingRows)
{
    ResearchDbProcess server;
    const DeploymentSettings settings = SettingsFor(server);
    ASSERT_TRUE(Send(settings, {MemoryRecord("g1", "apple")}, {MatchingRecord("g1", "Fruit")})) << _error;
    const std::vector<DbRow> memoryRows = TableRows(server, WORDMEMORY);

    ASSERT_TRUE(Send(settings, {}, {MatchingRecord("g1", "Fruit"), MatchingRecord("g1", "Toys")})) << _error;

    EXPECT_EQ(TableRows(server, WORDMEMORY), memoryRows);
    const std::vector<DbRow> matchingRows = TableRows(server, CARDMATCHING);
    ASSERT_EQ(matchingRows.size(), 2u);
    EXPECT_EQ(matchingRows[0][8], "Fruit");
    EXPECT_EQ(matchingRows[1][8], "Toys");
}

TEST_F(DataSenderTest, StoresEveryValueVerbatimAndNaNAsNullOnce)
{
    ResearchDbProcess server;
    MemoryListPacket memory = MemoryRecord("gU", "苹果");
    memory.Language = "Chinese";
    // Mixes scripts outside ASCII with a quote and a piece of SQL. The words have to arrive as
    // plain data, so the table must still exist and hold them unchanged.
    memory.WordPool = {"苹果", "ஆப்பிள்", "it's; DROP TABLE WordMemoryData; --"};
    memory.WordsShown = {"苹果"};
    memory.SelectedWords = {"it's; DROP TABLE WordMemoryData; --"};
    // An empty list is stored as an empty string, in contrast to the NaN averages below, which
    // become NULL.
    memory.FalseMemoryWords = {};
    memory.AverageAccuracy = std::numeric_limits<float>::quiet_NaN();
    memory.AverageResponseTime = std::numeric_limits<float>::quiet_NaN();
    memory.Cheats = true;
    MatchingPacket matching = MatchingRecord("gU", "பழங்கள் 水果");
    // An empty participant ID is likewise stored as an empty string and not as NULL.
    matching.ParticipantID = "";

    const DeploymentSettings settings = SettingsFor(server);
    ASSERT_TRUE(Send(settings, {memory}, {matching})) << _error;
    // A second upload finds the NULL averages the same as the NaN ones, also beside a record that has them.
    ASSERT_TRUE(Send(settings, {memory, MemoryRecord("gU", "pear")}, {matching})) << _error;

    const std::vector<DbRow> memoryRows = TableRows(server, WORDMEMORY);
    // Three memory records were sent in total, but the second upload replaced the row of the
    // first.
    ASSERT_EQ(memoryRows.size(), 2u);
    EXPECT_EQ(memoryRows[1][4], "pear, river");
    // The first research columns; the records hold none of the fields of the columns added later.
    const auto first = [](const DbRow& inRow, size_t inCount) { return DbRow(inRow.begin(), inRow.begin() + inCount); };
    // Columns 9 and 10 are the two averages, which are expected as NULL. The display rate comes
    // back as "1.0" and the cheats flag as "1".
    EXPECT_EQ(first(memoryRows[0], 13),
              (DbRow{"gU", "P-gU", "Chinese", "苹果, ஆப்பிள், it's; DROP TABLE WordMemoryData; --", "苹果",
                     "it's; DROP TABLE WordMemoryData; --", "", "0.5", "3.25", std::nullopt, std::nullopt,
                     "1.0", "1"}));
    const std::vector<DbRow> matchingRows = TableRows(server, CARDMATCHING);
    ASSERT_EQ(matchingRows.size(), 1u);
    // All turns of a record share one cell, in the same bracketed form that the packet text uses.
    EXPECT_EQ(first(matchingRows[0], 10), (DbRow{"gU", "", "Malay", "2x3", "12.5", "0.5", "2", "2", "பழங்கள் 水果",
                                      "[Selection: 1x1, 1x2, Match: False, Timing: 1.5], [Selection: 1x1, "
                                      "2x1, Match: True, Timing: 2.5]"}));
}

// Seeds one row in each table, breaks a larger upload partway, and checks that the seeded rows are
// back, including those the broken upload had already removed. A later upload of the same records
// must then go through in full.
TEST_F(DataSenderTest, AFailureInTheMiddleLeavesTheRowsAsTheyWereUntilTheNextUpload)
{
    ResearchDbProcess first;
    ASSERT_TRUE(Send(SettingsFor(first), {MemoryRecord("g1", "word0")}, {MatchingRecord("g1", "Fruit")}))
        << _error;
    const std::vector<DbRow> memoryRows = TableRows(first, WORDMEMORY);
    const std::vector<DbRow> matchingRows = TableRows(first, CARDMATCHING);
    first.Stop();
    // Two INSERT statements' worth of memory list records.
    std::vector<MemoryListPacket> memoryList;
    for (int i = 0; i < 170; ++i)
    {
        memoryList.push_back(MemoryRecord("g1", "word" + std::to_string(i)));
    }
    const std::vector<MatchingPacket> matching = {MatchingRecord("g1", "Fruit"),
                                                  MatchingRecord("g1", "Toys")};

    {
        // The same database file behind a server that drops the connection at the second memory list
        // insert, after the transaction's start, two removals and the first insert.
        ResearchDbProcess dropping({"--db", first.DatabaseFile(), "--drop-after", "4"});
        EXPECT_FALSE(Send(SettingsFor(dropping), memoryList, matching));
        // The flag is static and outlives the call. It is checked again after the healthy upload,
        // which has to clear it.
        EXPECT_TRUE(DataSender::FailedToSendData);
        EXPECT_TRUE(_log.Contains(eLogLevel::Info, RETRY_LATER));
        // Confirms that the upload failed because of the planned drop and not for some other
        // reason, such as a server that did not start.
        EXPECT_TRUE(dropping.WaitForLog("--drop-after")) << dropping.LogText();
    }
    // The first server was stopped above, but its database file is the one the dropping server
    // worked on, so these rows show what the broken upload left behind.
    EXPECT_EQ(TableRows(first, WORDMEMORY), memoryRows);
    EXPECT_EQ(TableRows(first, CARDMATCHING), matchingRows);

    ResearchDbProcess healthy({"--db", first.DatabaseFile()});
    ASSERT_TRUE(Send(SettingsFor(healthy), memoryList, matching)) << _error;
    EXPECT_FALSE(DataSender::FailedToSendData);
    // 170 rows and not 171, because the seeded "word0" row has the same GUID and is removed before
    // the inserts.
    EXPECT_EQ(TableRows(first, WORDMEMORY).size(), memoryList.size());
    EXPECT_EQ(TableRows(first, CARDMATCHING).size(), matching.size());
}

struct LoginCase
{
    const char* Name;
    std::vector<std::string> ServerArguments;
    // What the client sends. The server's own password does not change with it.
    std::string Password;
};

// Adds the parameter to the upload fixture, so the login cases can use Send and the captured log
// like the other tests.
class DataSenderLoginTest : public DataSenderTest, public ::testing::WithParamInterface<LoginCase>
{
};

TEST_P(DataSenderLoginTest, AFailedLoginFailsTheUploadWithoutShowingThePassword)
{
    ResearchDbProcess server(GetParam().ServerArguments);

    EXPECT_FALSE(Send(SettingsFor(server, GetParam().Password), {MemoryRecord("g1", "apple")}, {}));

    EXPECT_NE(_error.find("Login failed for user 'researcher'"), std::string::npos) << _error;
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, RETRY_LATER));
    // Checks each captured line, not just the error, since a connection setting could be logged
    // anywhere along the way.
    for (const LogCapture::Line& line : _log.Lines())
    {
        EXPECT_EQ(line.Text.find(GetParam().Password), std::string::npos) << line.Text;
    }
    EXPECT_TRUE(TableRows(server, WORDMEMORY).empty());
}

// The first case sends the right password to a server that refuses every login, the second a wrong
// password to a normal server. The case name becomes part of the test name, so it has to be unique
// and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Logins, DataSenderLoginTest,
    ::testing::Values(LoginCase{"Refused", {"--refuse-logins"}, ResearchDbProcess::PASSWORD},
                      LoginCase{"WrongPassword", {}, "not-the-password"}),
    [](const auto& inInfo) { return std::string(inInfo.param.Name); });

TEST_F(DataSenderTest, AStatementPastItsTwoSecondsFailsTheUpload)
{
    // The delay of 4000 ms is twice the limit of 2 s, which leaves a wide margin on a slow
    // machine.
    ResearchDbProcess slow({"--delay-ms", "4000"});

    EXPECT_FALSE(Send(SettingsFor(slow), {MemoryRecord("g1", "apple")}, {}));

    EXPECT_NE(_error.find("took longer than 2 s"), std::string::npos) << _error;
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, RETRY_LATER));
    slow.Stop();
    // The record of the upload that ran out of time must not appear in the table.
    EXPECT_TRUE(TableRows(slow, WORDMEMORY).empty());
}

TEST_F(DataSenderTest, MissingSettingsFailTheUploadNamingWhatIsMissing)
{
    // One record is enough to make the settings matter; with empty lists the same settings lead to
    // a success.
    EXPECT_FALSE(Send(DeploymentSettings::Load(Folder() + "/none.json"), {MemoryRecord("g1", "apple")}, {}));

    // The message has to give both names of each missing value, the quoted key and the one in
    // parentheses.
    EXPECT_TRUE(_log.ContainsSubstring("\"server\" (SOLVENNE_DB_SERVER)")) << _error;
    EXPECT_TRUE(_log.ContainsSubstring("\"password\" (SOLVENNE_DB_PASSWORD)")) << _error;
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, RETRY_LATER));
}

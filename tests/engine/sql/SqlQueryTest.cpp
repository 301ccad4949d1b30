// Reading rows back through SqlConnection::Query, against the research database stand-in.
#include "engine/sql/SqlConnection.h"

#include "ResearchDbProcess.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// No server runs until Connect is called, so each test calls it first, with any server arguments
// it needs. InsertBoard then works through the open connection.
class SqlQueryTest : public ::testing::Test
{
protected:
    void Connect(const std::vector<std::string>& inServerArguments = {})
    {
        _server = std::make_unique<ResearchDbProcess>(inServerArguments);
        SqlConnectionSettings settings;
        settings.Server = "127.0.0.1";
        settings.Port = _server->Port();
        settings.Login = ResearchDbProcess::LOGIN;
        settings.Password = ResearchDbProcess::PASSWORD;
        std::string error;
        ASSERT_TRUE(_connection.Open(settings, error)) << error;
    }

    void InsertBoard(const std::string& inGUID, const std::string& inTurns, float inTimeSpent,
                     int inTurnCount)
    {
        // Accuracy is not among the columns, so it stays NULL in the new row, and Theme is sent as
        // an empty string. The tests use this pair to tell the two apart.
        const SqlResult result = _connection.Execute(
            "INSERT INTO CardMatchingData (GUID, Theme, Turns, TimeSpent, NumOfTurns) VALUES "
            "(@GUID, @Theme, @Turns, @TimeSpent, @NumOfTurns)",
            {SqlParameter::Text("@GUID", inGUID), SqlParameter::Text("@Theme", ""),
             SqlParameter::Text("@Turns", inTurns), SqlParameter::Float("@TimeSpent", inTimeSpent),
             SqlParameter::Int("@NumOfTurns", inTurnCount)});
        ASSERT_TRUE(result) << result.Error;
    }

    // Starts out null and is declared before _connection, so the connection is destroyed first.
    std::unique_ptr<ResearchDbProcess> _server;
    SqlConnection _connection;
};

// Reads a cell as exactly type T. A cell of another type fails the test with its variant index and
// gives T{} instead of throwing, so the remaining checks still run.
template <class T> T ValueOf(const SqlCell& inCell)
{
    EXPECT_TRUE(std::holds_alternative<T>(inCell.Get())) << "held type " << inCell.Get().index();
    return std::holds_alternative<T>(inCell.Get()) ? std::get<T>(inCell.Get()) : T{};
}
} // namespace

TEST_F(SqlQueryTest, ColumnsKeepTheirTypesAndValues)
{
    Connect();
    // Longer than one piece of the driver's buffer, and than NVARCHAR(4000), so it comes as NVARCHAR(MAX).
    const std::string longText = std::string(5000, 'x') + "தமிழ் 猫";
    // The float just above 0.1f, which a rounded decimal form could confuse with 0.1f itself. The
    // comparison below therefore uses the bits.
    const float awkward = std::nextafter(0.1f, 1.0f);
    InsertBoard("g1", longText, awkward, 7);
    ASSERT_TRUE(_connection.Execute(
        "INSERT INTO WordMemoryData (GUID, Cheats, Accuracy) VALUES (@G, @C, @A)",
        {SqlParameter::Text("@G", "g2"), SqlParameter::Bool("@C", true), SqlParameter::Float("@A", NAN)}));

    SqlRowSet boards;
    const SqlResult result =
        _connection.Query("SELECT GUID, Theme, Turns, TimeSpent, NumOfTurns, Accuracy FROM CardMatchingData "
                          "WHERE GUID = @GUID",
                          {SqlParameter::Text("@GUID", "g1")}, boards);
    ASSERT_TRUE(result) << result.Error;
    // Names follow the order of the SELECT list, and the cells in each row are indexed the same
    // way.
    EXPECT_EQ(boards.ColumnNames,
              (std::vector<std::string>{"GUID", "Theme", "Turns", "TimeSpent", "NumOfTurns", "Accuracy"}));
    ASSERT_EQ(boards.Rows.size(), 1u);
    const std::vector<SqlCell>& board = boards.Rows[0];
    EXPECT_EQ(ValueOf<std::string>(board[0]), "g1");
    EXPECT_EQ(ValueOf<std::string>(board[1]), ""); // empty, not NULL
    EXPECT_EQ(ValueOf<std::string>(board[2]), longText);
    EXPECT_EQ(std::bit_cast<uint32_t>(ValueOf<float>(board[3])), std::bit_cast<uint32_t>(awkward));
    // The count was sent as an int but is read back as int64_t, and ValueOf accepts no other type
    // here.
    EXPECT_EQ(ValueOf<int64_t>(board[4]), 7);
    EXPECT_TRUE(board[5].IsNull());

    SqlRowSet answers;
    // The literal 2.5 arrives as a double, whereas the TimeSpent column above arrives as a float.
    ASSERT_TRUE(_connection.Query("SELECT Cheats, Accuracy, 2.5 AS Wide FROM WordMemoryData", {}, answers));
    ASSERT_EQ(answers.Rows.size(), 1u);
    EXPECT_TRUE(ValueOf<bool>(answers.Rows[0][0]));
    EXPECT_TRUE(answers.Rows[0][1].IsNull()); // the NaN went as NULL
    EXPECT_EQ(ValueOf<double>(answers.Rows[0][2]), 2.5);
}

// Column names are filled in even when there are no rows. The same row set is then used for a
// second query, which must leave exactly the three new rows in it.
TEST_F(SqlQueryTest, RowsComeInTheServersOrderAndAnEmptyTableGivesNone)
{
    Connect();
    SqlRowSet rows;
    ASSERT_TRUE(_connection.Query("SELECT GUID FROM CardMatchingData", {}, rows));
    EXPECT_EQ(rows.ColumnNames, std::vector<std::string>{"GUID"});
    EXPECT_TRUE(rows.Rows.empty());

    // Inserted out of alphabetical order, so a client that sorted the rows would put "a" first and
    // fail.
    for (const char* guid : {"c", "a", "b"})
    {
        InsertBoard(guid, "", 1.0f, 1);
    }
    ASSERT_TRUE(_connection.Query("SELECT GUID FROM CardMatchingData", {}, rows));
    ASSERT_EQ(rows.Rows.size(), 3u);
    EXPECT_EQ(ValueOf<std::string>(rows.Rows[0][0]), "c");
    EXPECT_EQ(ValueOf<std::string>(rows.Rows[2][0]), "b");
}

// A column that does not exist makes the server refuse the query, and its error number must reach
// the caller.
TEST_F(SqlQueryTest, AFailedQueryReportsTheServersErrorAndKeepsNoRows)
{
    Connect();
    SqlRowSet rows;
    const SqlResult result = _connection.Query("SELECT NoSuchColumn FROM CardMatchingData", {}, rows);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.NativeError, 207) << result.Error; // invalid column name
    EXPECT_TRUE(rows.Rows.empty());
}

TEST_F(SqlQueryTest, AQueryPastItsTimeLimitTimesOut)
{
    // One answer delayed by 2.6 s is past the 2 s statement limit, while opening the connection
    // still succeeds.
    Connect({"--delay-ms", "2600"});
    SqlRowSet rows;
    const SqlResult result = _connection.Query("SELECT GUID FROM CardMatchingData", {}, rows);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.TimedOut) << result.Error;
    // As with Execute, a timeout closes the connection, so it must be opened again before further
    // use.
    EXPECT_FALSE(_connection.IsOpen());
}

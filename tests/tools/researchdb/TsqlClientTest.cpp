// FreeTDS's tsql as an independent client of the stand-in.
#include "ChildProcess.h"
#include "ResearchDbProcess.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
// gtest builds a new fixture object for each test, so _server is constructed and destroyed anew
// around every one of them.
class TsqlClientTest : public ::testing::Test
{
protected:
    // Runs tsql once with the script as its input. Batches in inScript must end with a go line;
    // the exit appended here ends the session, so tsql returns.
    ChildOutput Tsql(const std::string& inScript, const std::string& inPassword = ResearchDbProcess::PASSWORD)
    {
        std::string config = _server.Folder() + "/freetds.conf";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // tsql reads it. The UTF-8 charset lets Chinese and Tamil text pass between script, server
        // and output.
        std::ofstream(config) << "[global]\n\ttds version = 7.4\n\tclient charset = UTF-8\n";
        return ChildProcess::Run({"tsql", "-H", "127.0.0.1", "-p", std::to_string(_server.Port()), "-U",
                                  ResearchDbProcess::LOGIN, "-P", inPassword, "-D", "DravikPsychGames"},
                                 inScript + "exit\n",
                                 {"FREETDSCONF=" + config, "LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
    }

    ResearchDbProcess _server;
};

TEST_F(TsqlClientTest, LogsInAndAnswersTheVersionProbe)
{
    ChildOutput result = Tsql("SELECT @@VERSION, DB_NAME(), @@TRANCOUNT\ngo\n");

    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_NE(result.Out.find("Microsoft SQL Server"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("DravikPsychGames\t0"), std::string::npos) << result.Out;
    // The log comes from another process and may lag behind the client, hence the wait. The
    // password must not appear in it.
    EXPECT_TRUE(_server.WaitForLog("login 'researcher'"));
    EXPECT_EQ(_server.LogText().find(ResearchDbProcess::PASSWORD), std::string::npos);
}

TEST_F(TsqlClientTest, WrongPasswordFailsWithLoginFailed18456)
{
    ChildOutput result = Tsql("SELECT 1\ngo\n", "not-the-password");

    // Both streams are joined, so the test does not depend on which one tsql uses for errors.
    std::string text = result.Out + result.Err;
    EXPECT_NE(result.ExitCode, 0);
    EXPECT_NE(text.find("18456"), std::string::npos) << text;
    EXPECT_NE(text.find("Login failed for user 'researcher'"), std::string::npos) << text;
    EXPECT_TRUE(_server.WaitForLog("wrong password"));
    EXPECT_EQ(_server.LogText().find("not-the-password"), std::string::npos);
}

TEST_F(TsqlClientTest, ParameterizedInsertKeepsChineseAndTamil)
{
    const std::string theme = "水果 பழங்கள்";
    ChildOutput result =
        Tsql("EXEC sp_executesql N'INSERT INTO CardMatchingData (GUID, Theme) VALUES (@g, @t)', "
             "N'@g nvarchar(64), @t nvarchar(128)', @g = N'tsql-1', @t = N'" +
             theme + "'\ngo\nSELECT Theme FROM CardMatchingData WHERE GUID = N'tsql-1'\ngo\n");

    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_NE(result.Out.find(theme), std::string::npos) << result.Out;
    // The text is checked twice, as tsql prints it and as the database holds it, so two wrong
    // conversions that cancel each other out would still show.
    std::vector<DbRow> rows = _server.Rows("SELECT Theme FROM CardMatchingData WHERE GUID = 'tsql-1'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], theme);
}

TEST_F(TsqlClientTest, VarcharTextGoesThroughTheSingleByteCodePage)
{
    struct Case
    {
        std::string Guid;
        std::string Statement;
        std::string Stored;
    };
    // A literal without N and a varchar parameter lose what the code page lacks, one question mark
    // per code point; the N literal keeps everything. In "declared" the parameter's type decides,
    // although its value is written with N.
    const std::vector<Case> cases = {
        {"literal", "INSERT INTO CardMatchingData (GUID, Theme) VALUES ('literal', '水果 café €')",
         "?? café €"},
        {"declared",
         "EXEC sp_executesql N'INSERT INTO CardMatchingData (GUID, Theme) VALUES (N''declared'', @t)', "
         "N'@t varchar(50)', @t = N'தமிழ் ok'",
         "????? ok"},
        {"national", "INSERT INTO CardMatchingData (GUID, Theme) VALUES ('national', N'水果')", "水果"},
    };
    for (const Case& item : cases)
    {
        ChildOutput result = Tsql(item.Statement + "\ngo\n");
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        std::vector<DbRow> rows =
            _server.Rows("SELECT Theme FROM CardMatchingData WHERE GUID = '" + item.Guid + "'");
        ASSERT_EQ(rows.size(), 1u) << item.Guid << result.Out;
        EXPECT_EQ(rows[0][0], item.Stored) << item.Guid;
    }
}

TEST_F(TsqlClientTest, ResearchTablesReadAsRowsetsWithTheirColumnsInOrder)
{
    ChildOutput result = Tsql(
        "SELECT * FROM dbo.WordMemoryData\ngo\nSELECT * FROM DravikPsychGames.dbo.CardMatchingData\ngo\n");

    // The column names are compared as one tab-separated run, so a missing or reordered column, or
    // one added in between, breaks the match.
    EXPECT_NE(result.Out.find(
                  "GUID\tParticipantID\tLanguage\tWordPool\tWordsShown\tSelectedWords\tFalseMemoryWords"
                  "\tAccuracy\tResponseTime\tAverageAccuracy\tAverageResponseTime\tWordDisplayRate\tCheats"),
              std::string::npos)
        << result.Out;
    EXPECT_NE(result.Out.find("GUID\tParticipantID\tLanguage\tGridSize\tTimeSpent\tAccuracy\tNumOfTurns"
                              "\tNumOfCardsToMatch\tTheme\tTurns"),
              std::string::npos)
        << result.Out;
}

TEST_F(TsqlClientTest, StatementErrorsArriveAsSqlServerErrors)
{
    // Three batches on one connection: an unknown table, one value for a table of ten columns, and
    // no value for GUID. The later errors can only arrive if the connection outlives the earlier
    // ones.
    ChildOutput result =
        Tsql("SELECT * FROM Participants\ngo\nINSERT INTO CardMatchingData VALUES (N'x')\ngo\n"
             "INSERT INTO CardMatchingData (Theme) VALUES (N'no GUID')\ngo\n");

    std::string text = result.Out + result.Err;
    EXPECT_NE(text.find("Msg 208"), std::string::npos) << text;
    EXPECT_NE(text.find("Invalid object name 'Participants'"), std::string::npos) << text;
    EXPECT_NE(text.find("Msg 213"), std::string::npos) << text;
    EXPECT_NE(text.find("Cannot insert the value NULL into column 'GUID'"), std::string::npos) << text;
}

TEST_F(TsqlClientTest, TerminationSignalStopsTheServerCleanly)
{
    // A full login and batch come first, so the stop is tried on a server that has already served
    // a client.
    ASSERT_EQ(Tsql("SELECT 1\ngo\n").ExitCode, 0);

    EXPECT_EQ(_server.Stop(), 0);
    EXPECT_NE(_server.LogText().find("stopped"), std::string::npos);
}
} // namespace

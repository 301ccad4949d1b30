// The SQL Server client against the research database stand-in on a free loopback port.
#include "engine/sql/SqlConnection.h"

#include "ResearchDbProcess.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Each name here needs a parameter of the same name in the Execute call, since a missing or unused
// one makes the statement fail.
constexpr const char* INSERT_MEMORY_LIST =
    "INSERT INTO WordMemoryData (GUID,ParticipantID,Language,WordPool,WordsShown,SelectedWords,FalseMemoryWords,"
    "Accuracy,ResponseTime,AverageAccuracy,AverageResponseTime,WordDisplayRate,Cheats) "
    "VALUES (@GUID,@ParticipantID,@Language,@WordPool,@WordsShown,@SelectedWords,"
    "@FalseMemoryWords,@Accuracy,@ResponseTime,@AverageAccuracy,@AverageResponseTime,@WordDisplayRate,@"
    "Cheats)";

std::string FloatText(float inValue)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(inValue));
    return buffer;
}

// Gives each test a running server and a closed connection. A test that needs special server
// arguments calls StartServer first, then Connect, because Settings reads the port of whichever
// server is current.
class SqlConnectionTest : public ::testing::Test
{
protected:
    void StartServer(const std::vector<std::string>& inArguments)
    {
        // The new process is started before the assignment destroys the old one, so both exist for
        // a moment.
        _server = std::make_unique<ResearchDbProcess>(inArguments);
    }

    SqlConnectionSettings Settings() const
    {
        SqlConnectionSettings settings;
        settings.Server = "127.0.0.1";
        settings.Port = _server->Port();
        settings.Login = ResearchDbProcess::LOGIN;
        settings.Password = ResearchDbProcess::PASSWORD;
        return settings;
    }

    void Connect()
    {
        std::string error;
        // ASSERT_TRUE returns from the function on failure, so this helper has to return void.
        ASSERT_TRUE(_connection.Open(Settings(), error)) << error;
    }

    // Hands back the result instead of asserting, so that tests can use it for inserts that should
    // fail as well as for those that should succeed.
    SqlResult InsertTheme(const std::string& inGuid, const std::string& inTheme)
    {
        return _connection.Execute(
            "INSERT INTO CardMatchingData (GUID, Theme) VALUES (@GUID, @Theme)",
            {SqlParameter::Text("@GUID", inGuid), SqlParameter::Text("@Theme", inTheme)});
    }

    std::vector<DbRow> Themes() const
    {
        // Reads through the server object and not through _connection, so it still works after the
        // connection has closed. Ordering by rowid gives the rows in the order they were inserted.
        return _server->Rows("SELECT GUID, Theme FROM CardMatchingData ORDER BY rowid");
    }

    // Declared before _connection, so it is destroyed after it and the connection is gone before
    // its server stops.
    std::unique_ptr<ResearchDbProcess> _server = std::make_unique<ResearchDbProcess>();
    SqlConnection _connection;
};

// Sends one row with text in several scripts, an empty string, floats, non-finite floats and a
// bool, then reads it back through the server to see what was really stored.
TEST_F(SqlConnectionTest, MemoryListRowKeepsEveryValue)
{
    Connect();
    const std::string words = "猫, 狗, வணக்கம், Terima kasih";
    SqlResult result = _connection.Execute(
        INSERT_MEMORY_LIST,
        {SqlParameter::Text("@GUID", "0123456789abcdef0123456789abcdef"),
         SqlParameter::Text("@ParticipantID", "P-7"), SqlParameter::Text("@Language", "Tamil"),
         SqlParameter::Text("@WordPool", words), SqlParameter::Text("@WordsShown", "猫, வணக்கம்"),
         SqlParameter::Text("@SelectedWords", "狗"), SqlParameter::Text("@FalseMemoryWords", ""),
         SqlParameter::Float("@Accuracy", 0.1f), SqlParameter::Float("@ResponseTime", 12.75f),
         SqlParameter::Float("@AverageAccuracy", NAN), SqlParameter::Float("@AverageResponseTime", INFINITY),
         SqlParameter::Float("@WordDisplayRate", 1.0f), SqlParameter::Bool("@Cheats", true)});
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.RowsAffected, 1);

    // The accuracy is compared inside the database, giving "1" on a match, because a printed float
    // could hide a small difference. typeof tells an empty string from NULL. 12.75 has an exact
    // binary form, so its text can be compared directly.
    std::vector<DbRow> rows =
        _server->Rows("SELECT GUID, WordPool, WordsShown, typeof(FalseMemoryWords), FalseMemoryWords, "
                      "Accuracy = " +
                      FloatText(0.1f) +
                      ", "
                      "ResponseTime, AverageAccuracy, AverageResponseTime, Cheats FROM WordMemoryData");
    ASSERT_EQ(rows.size(), 1u);
    const DbRow& row = rows[0];
    EXPECT_EQ(row[0], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(row[1], words);
    EXPECT_EQ(row[2], "猫, வணக்கம்");
    EXPECT_EQ(row[3], "text"); // an empty string, not NULL
    EXPECT_EQ(row[4], "");
    EXPECT_EQ(row[5], "1"); // sent as a 32-bit REAL, exactly
    EXPECT_EQ(row[6], "12.75");
    EXPECT_EQ(row[7], std::nullopt); // NaN and infinity go as NULL
    EXPECT_EQ(row[8], std::nullopt);
    EXPECT_EQ(row[9], "1");
}

// The texts hold quotes, a statement separator, something that looks like a parameter, nothing at
// all, characters outside the basic plane, and more than 9000 characters. All must come back
// unchanged, which shows that values are not pasted into the statement.
TEST_F(SqlConnectionTest, TextIsStoredVerbatim)
{
    Connect();
    const std::vector<std::string> texts = {"it's; DROP TABLE CardMatchingData; --", "N'@GUID'", "",
                                            "🃏 and 😀", std::string(9000, 'x') + "தமிழ்"};
    // The loop uses EXPECT so that one failing text does not stop the others from being tried.
    // Rows come back in insertion order, so row i belongs to text i.
    for (size_t i = 0; i < texts.size(); ++i)
    {
        SqlResult result = _connection.Execute(
            "INSERT INTO CardMatchingData (GUID, Turns) VALUES (@GUID, @Turns)",
            {SqlParameter::Text("@GUID", std::to_string(i)), SqlParameter::Text("@Turns", texts[i])});
        EXPECT_TRUE(result) << result.Error;
    }
    std::vector<DbRow> rows = _server->Rows("SELECT Turns FROM CardMatchingData ORDER BY rowid");
    ASSERT_EQ(rows.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(rows[i][0], texts[i]) << i;
    }
}

// 129 characters are too many for the Theme column. The server refuses the insert instead of
// cutting the text, so no row is left behind.
TEST_F(SqlConnectionTest, TextLongerThanItsColumnIsRefused)
{
    Connect();
    SqlResult result = InsertTheme("long", std::string(129, 'x'));

    EXPECT_FALSE(result);
    EXPECT_NE(result.Error.find("would be truncated"), std::string::npos) << result.Error;
    EXPECT_TRUE(Themes().empty());
}

TEST_F(SqlConnectionTest, ParameterNamesMustMatchTheStatement)
{
    Connect();
    // Names match without regard to case, and one parameter may fill several places: the single @G
    // supplies both @g and @G.
    SqlResult twice =
        _connection.Execute("INSERT INTO CardMatchingData (GUID, ParticipantID) VALUES (@g, @G)",
                            {SqlParameter::Text("@G", "same")});
    EXPECT_TRUE(twice) << twice.Error;
    EXPECT_EQ(_server->Rows("SELECT GUID, ParticipantID FROM CardMatchingData"),
              (std::vector<DbRow>{{"same", "same"}}));

    SqlResult missing = _connection.Execute("DELETE FROM CardMatchingData WHERE GUID = @GUID", {});
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error.find("@GUID"), std::string::npos);
    SqlResult unused = _connection.Execute("DELETE FROM CardMatchingData", {SqlParameter::Int("@GUID", 1)});
    EXPECT_FALSE(unused);
    // The row from the first insert is still there, so neither DELETE ran. The second has no WHERE
    // clause and would have emptied the table.
    EXPECT_EQ(_server->Rows("SELECT COUNT(*) FROM CardMatchingData"), (std::vector<DbRow>{{"1"}}));
}

// One value is supplied for a table with more columns, which SQL Server reports as error 213. An
// error in a statement leaves the connection open, unlike a timeout or a drop.
TEST_F(SqlConnectionTest, ServerErrorsCarryTheirNumber)
{
    Connect();
    SqlResult result = _connection.Execute("INSERT INTO CardMatchingData VALUES (@GUID)",
                                           {SqlParameter::Text("@GUID", "g")});

    EXPECT_FALSE(result);
    EXPECT_EQ(result.NativeError, 213);
    EXPECT_TRUE(_connection.IsOpen());
}

// The same connection runs a transaction that is rolled back and then one that is committed. Only
// the second row remains, so the rollback undid its insert and did not affect the next
// transaction.
TEST_F(SqlConnectionTest, TransactionsCommitOrRollBack)
{
    Connect();
    ASSERT_TRUE(_connection.BeginTransaction());
    ASSERT_TRUE(InsertTheme("rolled-back", "a"));
    ASSERT_TRUE(_connection.Rollback());
    ASSERT_TRUE(_connection.BeginTransaction());
    ASSERT_TRUE(InsertTheme("committed", "b"));
    ASSERT_TRUE(_connection.Commit());

    EXPECT_EQ(Themes(), (std::vector<DbRow>{{"committed", "b"}}));
    EXPECT_TRUE(_connection.Rollback()) << "a rollback without a transaction is harmless";
}

TEST_F(SqlConnectionTest, LoginFailuresAreReportedWithoutThePassword)
{
    // Each variant starts from working settings and changes only what its case is about, so the
    // expected message can come from that change alone.
    SqlConnectionSettings wrong = Settings();
    wrong.Password = "not-the-password";
    SqlConnectionSettings unconfigured = Settings();
    unconfigured.Login.clear();
    SqlConnectionSettings unpassable = Settings();
    unpassable.Password = "ends};here";
    SqlConnectionSettings nobodyListening = Settings();
    nobodyListening.Port = 1; // privileged, never the stand-in
    // Keeps the case short should the attempt wait instead of being refused at once.
    nobodyListening.LoginTimeoutSeconds = 2;

    struct Case
    {
        const char* Name;
        SqlConnectionSettings Settings;
        const char* Expected;
    };
    // All four cases use the same connection object, so a failed Open must leave it closed and
    // ready for the next attempt. The error must name the cause but never contain the password
    // that was tried.
    for (const Case& item : {Case{"wrong password", wrong, "Login failed for user 'researcher'"},
                             Case{"no login", unconfigured, "not configured"},
                             Case{"password the driver cannot take", unpassable, "password setting holds"},
                             Case{"nobody listening", nobodyListening, "cannot connect to 127.0.0.1:1"}})
    {
        std::string error;
        EXPECT_FALSE(_connection.Open(item.Settings, error)) << item.Name;
        EXPECT_NE(error.find(item.Expected), std::string::npos) << item.Name << ": " << error;
        EXPECT_EQ(error.find(item.Settings.Password), std::string::npos) << item.Name;
        EXPECT_FALSE(_connection.IsOpen());
    }
}

// The credentials are the right ones here, but the server was started to refuse logins. The error
// must still say that the login failed.
TEST_F(SqlConnectionTest, RefusedLoginIsLoginFailed)
{
    StartServer({"--refuse-logins"});
    std::string error;

    EXPECT_FALSE(_connection.Open(Settings(), error));
    EXPECT_NE(error.find("Login failed"), std::string::npos) << error;
}

// The server offers no encryption. Off and Request both accept that and connect, while Require
// must fail instead of falling back to a plain connection.
TEST_F(SqlConnectionTest, EncryptionSettingDecidesWhetherAPlainServerWillDo)
{
    struct Case
    {
        eSqlEncryption Encryption;
        bool Connects;
    };
    for (const Case& item : {Case{eSqlEncryption::Off, true}, Case{eSqlEncryption::Request, true},
                             Case{eSqlEncryption::Require, false}})
    {
        SqlConnectionSettings settings = Settings();
        settings.Encryption = item.Encryption;
        std::string error;
        EXPECT_EQ(_connection.Open(settings, error), item.Connects)
            << static_cast<int>(item.Encryption) << error;
        // Closes after every case, whether or not Open succeeded, so the next one starts from a
        // closed connection.
        _connection.Close();
    }
}

TEST_F(SqlConnectionTest, StatementPastItsTimeLimitDropsTheConnectionAndItsTransaction)
{
    // Each statement answers 0.7 s late, so this batch outlasts the 2 s limit after its transaction began.
    StartServer({"--delay-ms", "700"});
    Connect();
    // The five inserts alone need 3.5 s at 0.7 s each. BEGIN TRANSACTION comes first, so a
    // transaction is already open when the limit strikes. The single @a parameter fills all five
    // places.
    SqlResult result = _connection.Execute("BEGIN TRANSACTION INSERT INTO CardMatchingData (GUID) VALUES "
                                           "(@a) INSERT INTO CardMatchingData (GUID) VALUES "
                                           "(@a) INSERT INTO CardMatchingData (GUID) VALUES (@a) INSERT INTO "
                                           "CardMatchingData (GUID) VALUES (@a) "
                                           "INSERT INTO CardMatchingData (GUID) VALUES (@a)",
                                           {SqlParameter::Text("@a", "late")});

    EXPECT_FALSE(result);
    EXPECT_TRUE(result.TimedOut) << result.Error;
    EXPECT_FALSE(_connection.IsOpen());
    // The server notices the closed connection in its own time, so the test waits for the log line
    // before it looks at the table. Without the wait, the rollback might not have happened yet.
    EXPECT_TRUE(_server->WaitForLog("rolled back the open transaction of the closed connection"))
        << _server->LogText();
    EXPECT_TRUE(Themes().empty());
}

TEST_F(SqlConnectionTest, DroppedConnectionFailsTheStatementAndLosesTheTransaction)
{
    // With 2, BeginTransaction and the first insert still succeed, and the connection is lost on
    // the second insert.
    StartServer({"--drop-after", "2"});
    Connect();
    ASSERT_TRUE(_connection.BeginTransaction());
    ASSERT_TRUE(InsertTheme("first", "a"));

    SqlResult result = InsertTheme("second", "b");

    EXPECT_FALSE(result);
    EXPECT_FALSE(_connection.IsOpen());
    EXPECT_TRUE(_server->WaitForLog("rolled back the open transaction of the closed connection"));
    // The first insert had succeeded, but its transaction was never committed, so it disappears
    // with the connection.
    EXPECT_TRUE(Themes().empty());
    // Execute does not reconnect by itself; a new Open is needed.
    EXPECT_FALSE(_connection.Execute("SELECT 1")) << "a dropped connection stays closed";
}
} // namespace

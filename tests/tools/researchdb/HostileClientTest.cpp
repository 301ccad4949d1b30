// Clients that try to crash, stall or fool the stand-in, and the places where our tests rely on it behaving
// as SQL Server does. Each case runs against its own server, which must still serve a new client afterwards.
#include "ResearchDbProcess.h"
#include "TdsTestClient.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <regex>

namespace
{
struct HostileCase
{
    const char* Name;
    std::vector<std::string> Options;
    std::optional<uint64_t> DescriptorLimit;
    std::function<void(ResearchDbProcess&)> Run;
};

std::unique_ptr<TdsTestClient> LoggedIn(ResearchDbProcess& ioServer)
{
    auto client = std::make_unique<TdsTestClient>(ioServer.Port());
    EXPECT_EQ(client->Login(ResearchDbProcess::LOGIN, ResearchDbProcess::PASSWORD).FirstError(), 0);
    return client;
}

std::string Repeated(const std::string& inText, size_t inCount)
{
    std::string repeated;
    repeated.reserve(inText.size() * inCount);
    for (size_t i = 0; i < inCount; ++i)
    {
        repeated += inText;
    }
    return repeated;
}

size_t CountOf(const std::string& inText, const std::string& inPart)
{
    size_t count = 0;
    for (size_t at = inText.find(inPart); at != std::string::npos; at = inText.find(inPart, at + 1))
    {
        ++count;
    }
    return count;
}

size_t StoredRows(ResearchDbProcess& inServer, const std::string& inGuid)
{
    return inServer.Rows("SELECT GUID FROM CardMatchingData WHERE GUID = '" + inGuid + "'").size();
}

void DeepIfChain(ResearchDbProcess& ioServer)
{
    auto client = LoggedIn(ioServer);
    TdsReply reply =
        client->Batch(Repeated("IF 1=1 ", 100000) + "INSERT INTO CardMatchingData (GUID) VALUES (N'deep')");

    EXPECT_EQ(reply.FirstError(), 191);
    EXPECT_EQ(StoredRows(ioServer, "deep"), 0u);
    // The session goes on, and nesting within the limit still runs.
    EXPECT_EQ(
        client->Batch(Repeated("IF 1=1 ", 200) + "INSERT INTO CardMatchingData (GUID) VALUES (N'nested')")
            .FirstError(),
        0);
    EXPECT_EQ(StoredRows(ioServer, "nested"), 1u);
}

void PreloginFlood(ResearchDbProcess& ioServer)
{
    TdsTestClient client(ioServer.Port());
    const std::string chunk(4000, 'x');
    // A pre-login message that never ends: the server refuses it long before it could fill the memory.
    try
    {
        for (int i = 0; i < 1000; ++i)
        {
            client.SendPacket(TdsTestClient::PACKET_PRELOGIN, chunk, false);
        }
    }
    catch (const std::runtime_error&)
    {
        // The server closed the connection while the client was still sending.
    }
    EXPECT_TRUE(client.WaitClosed(std::chrono::seconds(10)));
    EXPECT_TRUE(ioServer.WaitForLog("message larger than 65536 bytes")) << ioServer.LogText();
}

void IdleLogin(ResearchDbProcess& ioServer)
{
    TdsTestClient silent(ioServer.Port());
    TdsTestClient halfway(ioServer.Port());
    halfway.SendPacket(TdsTestClient::PACKET_PRELOGIN, std::string(2, '\0'), false);

    EXPECT_TRUE(silent.WaitClosed(std::chrono::seconds(10)));
    EXPECT_TRUE(halfway.WaitClosed(std::chrono::seconds(10)));
    EXPECT_EQ(CountOf(ioServer.LogText(), "the login did not finish within 200 ms"), 2u)
        << ioServer.LogText();
}

void DescriptorExhaustion(ResearchDbProcess& ioServer)
{
    // More connections than the server has descriptors for; they wait in the listen queue.
    std::vector<std::unique_ptr<TdsTestClient>> clients;
    for (int i = 0; i < 48; ++i)
    {
        clients.push_back(std::make_unique<TdsTestClient>(ioServer.Port()));
    }
    // The second report comes a second after the first; a server that retried at once would have failed
    // tens of thousands of times by then.
    ASSERT_TRUE(ioServer.WaitForLog("accept failed 1 time since the last report: Too many open files"))
        << ioServer.LogText();
    std::regex later("accept failed ([0-9]+) times since the last report");
    std::smatch match;
    ASSERT_TRUE(ioServer.WaitForLog(" times since the last report")) << ioServer.LogText();
    std::string log = ioServer.LogText();
    ASSERT_TRUE(std::regex_search(log, match, later));
    EXPECT_LE(std::stoi(match[1]), 20);
    EXPECT_LE(CountOf(log, "accept failed"), 3u);

    // Once descriptors are free again the waiting connections are served: the last of the 48 (sessions are
    // numbered from 51) is accepted and closed.
    clients.clear();
    EXPECT_TRUE(ioServer.WaitForLog("session 98: closed")) << ioServer.LogText();
}

void FinishedSessionClosesAtOnce(ResearchDbProcess& ioServer)
{
    TdsTestClient client(ioServer.Port());
    EXPECT_EQ(client.Login(ResearchDbProcess::LOGIN, "wrong").FirstError(), 18456);
    ASSERT_TRUE(ioServer.WaitForLog("session 51: closed"));
    // The server's own housekeeping runs once a second; the client must not wait for it.
    EXPECT_TRUE(client.WaitClosed(std::chrono::milliseconds(200)));
}

void HugeNumbers(ResearchDbProcess& ioServer)
{
    struct Number
    {
        std::string Sql;
        int32_t Error;
    };
    const std::string insert = "INSERT INTO CardMatchingData (GUID, NumOfTurns, TimeSpent) VALUES (N'huge', ";
    const std::string quotedInsert =
        "INSERT INTO CardMatchingData (GUID, NumOfTurns, TimeSpent) VALUES (N''huge'', ";
    const std::vector<Number> numbers = {
        {"SELECT TOP 99999999999999999999 GUID FROM CardMatchingData", 8115},
        {"SET TEXTSIZE 99999999999999999999", 8115},
        {"SELECT 1" + std::string(40, '0'), 1007},
        {"SELECT 1e999", 168},
        {"EXEC sp_executesql N'SELECT @f', N'@f float', @f = 1e999", 168},
        {insert + "3000000000, 1)", 8115},
        {insert + "1, 1e300)", 8115},
        {"EXEC sp_executesql N'" + quotedInsert + "@n, 1)', N'@n int', @n = 3000000000", 8114},
        {"EXEC sp_executesql N'" + quotedInsert + "@n, 1)', N'@n int', @n = N'99999999999999999999'", 248},
        {"EXEC sp_executesql N'" + quotedInsert + "1, @r)', N'@r real', @r = 1e300", 8114},
    };
    auto client = LoggedIn(ioServer);
    for (const Number& number : numbers)
    {
        TdsReply reply = client->Batch(number.Sql);
        EXPECT_EQ(reply.FirstError(), number.Error) << number.Sql;
    }
    EXPECT_EQ(StoredRows(ioServer, "huge"), 0u);
    EXPECT_EQ(ioServer.LogText().find("internal error"), std::string::npos) << ioServer.LogText();
}

void ForgedLogNames(ResearchDbProcess& ioServer)
{
    const std::string forged = "\n2030-01-01T00:00:00.000Z researchdb info: session 99: login 'researcher' "
                               "from 10.0.0.1:1 accepted";
    {
        TdsTestClient client(ioServer.Port());
        EXPECT_EQ(client.Login(std::string(ResearchDbProcess::LOGIN) + forged, ResearchDbProcess::PASSWORD)
                      .FirstError(),
                  18456);
    }
    {
        TdsTestClient client(ioServer.Port());
        EXPECT_EQ(client.Login(ResearchDbProcess::LOGIN, ResearchDbProcess::PASSWORD, "app\x1b[2J" + forged)
                      .FirstError(),
                  0);
        // sp_executesql by name, then one parameter named with a line break and a type the stand-in
        // does not know, which ends the connection with the name in the log.
        std::string body;
        std::string procedure = TdsTestClient::Utf16("sp_executesql");
        body += {static_cast<char>(procedure.size() / 2), 0};
        body += procedure;
        body += std::string(2, '\0'); // option flags
        std::string name = TdsTestClient::Utf16("@p" + forged);
        body.push_back(static_cast<char>(name.size() / 2));
        body += name;
        body += {0, static_cast<char>(0x99)}; // status, type
        EXPECT_THROW(client.Rpc(body), std::runtime_error);
    }
    ASSERT_TRUE(ioServer.WaitForLog("unsupported parameter type 0x99"));
    std::string log = ioServer.LogText();
    EXPECT_EQ(log.find("\n2030-01-01"), std::string::npos) << log;
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << log;
    // The refused user name, the application name and the parameter name, each inside a line of its own.
    EXPECT_EQ(CountOf(log, "\\n2030-01-01T00:00:00.000Z researchdb info: session 99"), 3u) << log;
    EXPECT_NE(log.find("app\\x1B[2J"), std::string::npos) << log;
}

void Utf16Lengths(ResearchDbProcess& ioServer)
{
    // Language is NVARCHAR(32): sixteen emoji fill it, seventeen do not fit although they are 17 characters.
    const std::string emoji = "\xF0\x9F\x98\x80";
    auto client = LoggedIn(ioServer);
    EXPECT_EQ(client
                  ->Batch("INSERT INTO CardMatchingData (GUID, Language) VALUES (N'fits', N'" +
                          Repeated(emoji, 16) + "')")
                  .FirstError(),
              0);
    EXPECT_EQ(client
                  ->Batch("INSERT INTO CardMatchingData (GUID, Language) VALUES (N'long', N'" +
                          Repeated(emoji, 17) + "')")
                  .FirstError(),
              2628);
    EXPECT_EQ(StoredRows(ioServer, "fits"), 1u);
    EXPECT_EQ(StoredRows(ioServer, "long"), 0u);
}

void Collation(ResearchDbProcess& ioServer)
{
    auto client = LoggedIn(ioServer);
    for (const char* guid : {"abc", "Straße", "ábc"})
    {
        ASSERT_EQ(client->Batch(std::string("INSERT INTO CardMatchingData (GUID) VALUES (N'") + guid + "')")
                      .FirstError(),
                  0);
    }
    struct Match
    {
        std::string Where;
        uint64_t Rows;
    };
    const std::vector<Match> matches = {
        {"GUID = N'ABC  '", 1},  {"GUID = N'abc'", 1},   {"GUID = N'STRASSE'", 0},
        {"GUID = N'STRAßE'", 1}, {"GUID = N'abc x'", 0}, {"GUID <> N'ABC'", 2},
        {"GUID IN (N'ÁBC')", 1}, {"N'x ' = N'X'", 3},    {"N'a' = N'b'", 0},
    };
    for (const Match& match : matches)
    {
        TdsReply reply = client->Batch("UPDATE CardMatchingData SET Theme = N'seen' WHERE " + match.Where);
        ASSERT_EQ(reply.FirstError(), 0) << match.Where;
        ASSERT_EQ(reply.RowCounts.size(), 1u) << match.Where;
        EXPECT_EQ(reply.RowCounts[0], match.Rows) << match.Where;
    }
    TdsReply deleted = client->Batch("EXEC sp_executesql N'DELETE FROM CardMatchingData WHERE GUID = @g', "
                                     "N'@g nvarchar(64)', @g = N'ABC '");
    ASSERT_EQ(deleted.RowCounts.size(), 1u);
    EXPECT_EQ(deleted.RowCounts[0], 1u);
}

const std::vector<HostileCase> CASES = {
    {"DeepIfChain", {}, std::nullopt, DeepIfChain},
    {"PreloginFlood", {}, std::nullopt, PreloginFlood},
    {"IdleLogin", {"--login-timeout-ms", "200"}, std::nullopt, IdleLogin},
    {"DescriptorExhaustion", {}, 32, DescriptorExhaustion},
    {"FinishedSessionClosesAtOnce", {}, std::nullopt, FinishedSessionClosesAtOnce},
    {"HugeNumbers", {}, std::nullopt, HugeNumbers},
    {"ForgedLogNames", {}, std::nullopt, ForgedLogNames},
    {"Utf16Lengths", {}, std::nullopt, Utf16Lengths},
    {"Collation", {}, std::nullopt, Collation},
};

class HostileClientTest : public ::testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileClientTest, TheServerAnswersAsSqlServerWouldAndGoesOn)
{
    const HostileCase& item = GetParam();
    ResearchDbProcess server(item.Options, item.DescriptorLimit);

    item.Run(server);

    TdsTestClient next(server.Port());
    EXPECT_EQ(next.Login(ResearchDbProcess::LOGIN, ResearchDbProcess::PASSWORD).FirstError(), 0)
        << server.LogText();
    TdsReply reply = next.Batch("DELETE FROM CardMatchingData WHERE GUID = N'none'");
    EXPECT_EQ(reply.FirstError(), 0);
    EXPECT_EQ(reply.RowCounts, std::vector<uint64_t>{0});
    EXPECT_EQ(server.Stop(), 0) << server.LogText();
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileClientTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<HostileCase>& inInfo)
                         { return inInfo.param.Name; });
} // namespace

// The upload service over HTTP against the research database stand-in: what it stores, what it refuses and
// that nothing of a refused request is written.
#include "UploadServiceFixture.h"
#include "tests/game/research/recognition/RecognitionRecord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace
{
// Parses without exceptions: a body that is not JSON gives a discarded value, which then fails the
// caller's comparison instead of ending the test with a throw. The result must hold a response, so
// callers assert that first.
nlohmann::json ReplyOf(const httplib::Result& inResult)
{
    return nlohmann::json::parse(inResult->body, nullptr, false);
}

// Must stay above SOUND and the table of bad requests, which use it: constants of one file are
// initialised from top to bottom.
const std::string GUID = UploadServiceFixture::Installation(1);

// A sound request whose second memory list record has been changed by inChange.
std::string BodyWithSecondRecord(const std::function<void(nlohmann::json&)>& inChange)
{
    nlohmann::json body = nlohmann::json::parse(
        UploadServiceFixture::Body({UploadServiceFixture::SoundMemoryRecord(GUID, "apple"),
                                    UploadServiceFixture::SoundMemoryRecord(GUID, "pear")},
                                   {UploadServiceFixture::SoundMatchingRecord(GUID, "Fruit")}));
    // Index 1 is the second record, so a reply with "Record" 1 shows that records are counted from
    // 0. The sound first record lets a test see that it is not stored on its own.
    inChange(body["Records"]["MemoryListPacketData.json"]["Items"][1]);
    return body.dump();
}

struct BadRequest
{
    // Becomes the end of the test's name, so it must be unique and free of spaces and punctuation.
    const char* Name;
    std::string Token;
    std::string Body;
    int Status;
    // An empty object means that the reply may hold nothing but "Error".
    nlohmann::json Where; // the members of the reply besides "Error"
};

class UploadServiceTest : public UploadServiceFixture
{
};

// A task registered besides the two, with its table in the stand-in.
class UploadServiceRegisteredTaskTest : public UploadServiceFixture
{
protected:
    void SetUp() override
    {
        RecordTypes::Register(RecognitionRecord::Type());
        _databaseArguments = {"--table", RecognitionRecord::Type().TableDeclaration};
        UploadServiceFixture::SetUp();
    }

    // A sound request of a memory list record and these recognition records.
    static std::string BodyWith(const std::vector<RecognitionRecord>& inRecords)
    {
        nlohmann::json body = nlohmann::json::parse(Body({SoundMemoryRecord(GUID, "apple")}));
        // The request names its files without the first character of FILE_NAME, hence the + 1. The
        // assignment replaces whatever Body put under that name.
        body["Records"][RecognitionRecord::FILE_NAME + 1] =
            nlohmann::json::parse(JSONUtils::ToJSON(inRecords, true));
        return body.dump();
    }
};

class UploadServiceBadRequestTest : public UploadServiceFixture,
                                    public ::testing::WithParamInterface<BadRequest>
{
};
} // namespace

// Sends two records of one type and one of the other, so that counts swapped between the tables
// would show.
TEST_F(UploadServiceTest, StoresTheRecordsAndAnswersWhatItStored)
{
    StartService();
    const httplib::Result result =
        Post(Body({SoundMemoryRecord(GUID, "apple"), SoundMemoryRecord(GUID, "pear")},
                  {SoundMatchingRecord(GUID, "Fruit")}));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    // The reply counts by table, not by file, and names a table even where its count is 0.
    EXPECT_EQ(ReplyOf(result),
              (nlohmann::json{{"Stored", {{"WordMemoryData", 2}, {"CardMatchingData", 1}}},
                              {"AlreadyThere", {{"WordMemoryData", 0}, {"CardMatchingData", 0}}}}));
    const std::vector<DbRow> rows = TableRows(*_database, "WordMemoryData");
    ASSERT_EQ(rows.size(), 2u);
    // Columns are read by position: 0 is the installation, 3 the list of words, whose first word
    // is the one given to SoundMemoryRecord.
    EXPECT_EQ(rows[0][0], GUID);
    EXPECT_EQ(rows[0][3], "apple, river, stone");
    EXPECT_EQ(rows[1][3], "pear, river, stone");
    EXPECT_EQ(RowCount("CardMatchingData"), 1u);
}

// Sends the very same body three times, as a client does that never got its answer, and expects
// one row per record at the end.
TEST_F(UploadServiceTest, ARetriedRequestStoresNoRowTwice)
{
    StartService();
    const std::string body = Body({SoundMemoryRecord(GUID, "apple")}, {SoundMatchingRecord(GUID, "Fruit")});

    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const httplib::Result result = Post(body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << result->body;
        // Each retry replaces the rows that the one before stored.
        EXPECT_EQ(ReplyOf(result)["AlreadyThere"],
                  (nlohmann::json{{"WordMemoryData", attempt == 0 ? 0 : 1},
                                  {"CardMatchingData", attempt == 0 ? 0 : 1}}));
    }

    EXPECT_EQ(RowCount("WordMemoryData"), 1u);
    EXPECT_EQ(RowCount("CardMatchingData"), 1u);
}

TEST_F(UploadServiceTest, ADryRunAnswersWhatItWouldStoreAndWritesNothing)
{
    StartService();
    // Puts "apple" in the table first, so that the dry run meets one record already stored and one
    // that is new.
    ASSERT_EQ(Post(Body({SoundMemoryRecord(GUID, "apple")}))->status, 200);

    const httplib::Result result =
        Post(Body({SoundMemoryRecord(GUID, "apple"), SoundMemoryRecord(GUID, "pear")},
                  {SoundMatchingRecord(GUID, "Fruit")}),
             TOKEN, UploadService::DRY_RUN_PATH);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    // "WouldStore" counts all the records sent, the known one included: apple and pear make 2, of
    // which "AlreadyThere" counts apple as 1.
    EXPECT_EQ(ReplyOf(result),
              (nlohmann::json{{"DryRun", true},
                              {"WouldStore", {{"WordMemoryData", 2}, {"CardMatchingData", 1}}},
                              {"AlreadyThere", {{"WordMemoryData", 1}, {"CardMatchingData", 0}}}}));
    // Still the single row of the real upload: pear was counted but not written.
    EXPECT_EQ(RowCount("WordMemoryData"), 1u);
    EXPECT_EQ(RowCount("CardMatchingData"), 0u);
    // A dry run is held to the token and the checks as an upload is.
    EXPECT_EQ(Post(Body({SoundMemoryRecord(GUID, "apple")}), "wrong", UploadService::DRY_RUN_PATH)->status,
              401);
}

TEST_F(UploadServiceTest, EveryValidTokenIsTakenAndARevokedOneIsRefusedWithoutARestart)
{
    StartService();
    const std::string body = Body({SoundMemoryRecord(GUID, "apple")});
    EXPECT_EQ(Post(body, TOKEN)->status, 200);
    EXPECT_EQ(Post(body, OTHER_TOKEN)->status, 200);

    // Rewrites the file under the running service with the first token's hash left out. The next
    // request must already go by the new content.
    WriteTokens({OTHER_TOKEN});

    EXPECT_EQ(Post(body, TOKEN)->status, 401);
    EXPECT_EQ(Post(body, OTHER_TOKEN)->status, 200);
}

TEST_F(UploadServiceTest, ATokenFileThatStopsMakingSenseAcceptsNoToken)
{
    StartService();
    const std::string body = Body({SoundMemoryRecord(GUID, "apple")});
    // A token pasted where its hash belongs.
    std::ofstream(_options.TokensFile) << TokenHashes::HashOf(TOKEN) << "\n" << OTHER_TOKEN << "\n";

    // The first line still holds this token's proper hash, yet it is refused: one line that is no
    // hash voids the whole file, not just itself.
    EXPECT_EQ(Post(body, TOKEN)->status, 401);
    EXPECT_EQ(Post(body, OTHER_TOKEN)->status, 401);
    // The faulty line holds a usable token, so a complaint about the file must not quote it.
    EXPECT_FALSE(_log.ContainsSubstring(OTHER_TOKEN));
    EXPECT_EQ(RowCount("WordMemoryData"), 0u);
}

TEST_F(UploadServiceTest, TheDatabaseDownGives503AndTheLogHoldsNoSecret)
{
    StartService();
    // Stopped only after the service is up, so the failure meets a request and not the start.
    _database->Stop();

    const httplib::Result result = Post(Body({SoundMemoryRecord(GUID, "apple")}));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 503);
    EXPECT_TRUE(ReplyOf(result).contains("Error"));
    EXPECT_EQ(result->get_header_value("Retry-After"), "60");
    // The failure has to be logged, but without the upload token, the database password or a word
    // out of the record.
    EXPECT_TRUE(_log.ContainsSubstring("503"));
    for (const char* secret : {TOKEN, ResearchDbProcess::PASSWORD, "apple"})
    {
        EXPECT_FALSE(_log.ContainsSubstring(secret)) << secret;
    }
}

TEST_F(UploadServiceTest, LimitsTheRatePerInstallationAndPerAddress)
{
    // Limits go in before StartService, which builds the service from _options. The address's 4 is
    // twice the installation's 2, so each limit can be reached separately.
    _options.InstallationRequestsPerMinute = 2;
    _options.AddressRequestsPerMinute = 4;
    UploadService& service = StartService();
    double now = 1000;
    // The service takes its time from this variable, so the test moves it by hand and needs no
    // waiting.
    service.SetClock([&] { return now; });
    const std::string first = Body({SoundMemoryRecord(Installation(1), "apple")});
    const std::string second = Body({SoundMemoryRecord(Installation(2), "apple")});

    EXPECT_EQ(Post(first)->status, 200);
    EXPECT_EQ(Post(first)->status, 200);
    const httplib::Result limited = Post(first);
    EXPECT_EQ(limited->status, 429);
    EXPECT_EQ(limited->get_header_value("Retry-After"), "60");
    // Another installation from the same address still has its own allowance, until the address's runs out.
    EXPECT_EQ(Post(second)->status, 200);
    // The second installation has used only 1 of its 2, so this refusal is the address's. It is
    // the fifth request from there, which shows that the refused third one counted against the
    // address as well.
    EXPECT_EQ(Post(second)->status, 429);

    now += 30; // half a minute gives back half of each allowance
    // Half a minute returns 1 of the installation's 2 and 2 of the address's 4. The first request
    // uses up the installation's one, and the next is refused on that limit while the address
    // still has one left.
    EXPECT_EQ(Post(first)->status, 200);
    EXPECT_EQ(Post(first)->status, 429);
    // One row for each installation, since repeated uploads of a record replace its row.
    EXPECT_EQ(RowCount("WordMemoryData"), 2u);
}

TEST_F(UploadServiceRegisteredTaskTest, StoresTheRecordsOfEveryRegisteredTaskOnceAndSaysSo)
{
    StartService();
    // The two records differ in language and scores but share installation and participant, and
    // both must be kept as separate rows.
    const std::string body = BodyWith({{GUID, "P7", "English", 9, 0.75f}, {GUID, "P7", "Tamil", 4, 0.5f}});

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const httplib::Result result = Post(body);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << result->body;
        // The same on both attempts: "Stored" counts replaced rows too, and only "AlreadyThere"
        // tells a retry from a first upload.
        EXPECT_EQ(
            ReplyOf(result)["Stored"],
            (nlohmann::json{{"WordMemoryData", 1}, {"CardMatchingData", 0}, {RecognitionRecord::TABLE, 2}}));
        EXPECT_EQ(ReplyOf(result)["AlreadyThere"][RecognitionRecord::TABLE], attempt == 0 ? 0 : 2);
    }

    const std::vector<DbRow> rows = TableRows(*_database, RecognitionRecord::TABLE);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DbRow{GUID, "P7", "English", "9", "0.75"}));
    EXPECT_EQ(rows[1][2], "Tamil");
    EXPECT_EQ(RowCount("WordMemoryData"), 1u);
}

// A registered task's records must be refused in the same form as those of the two built-in types,
// with file, record and field named.
TEST_F(UploadServiceRegisteredTaskTest, RefusesARegisteredTasksRecordWithItsReasonAndWritesNothing)
{
    StartService();
    const std::string file = RecognitionRecord::FILE_NAME + 1;
    const RecognitionRecord sound{GUID, "P7", "English", 9, 0.75f};
    struct Case
    {
        // Only printed when a check fails, so unlike BadRequest's name it may hold spaces.
        const char* Name;
        std::function<void(nlohmann::json&)> Change;
        std::string Field;
    };
    const std::vector<Case> cases = {
        {"a member of the wrong type", [](nlohmann::json& ioRecord) { ioRecord["WordsRecognised"] = "nine"; },
         "WordsRecognised"},
        {"no installation's identifier", [](nlohmann::json& ioRecord) { ioRecord["GUID"] = "g1"; }, "GUID"},
        {"a text longer than its column",
         [](nlohmann::json& ioRecord) { ioRecord["ParticipantID"] = std::string(257, 'p'); },
         "ParticipantID"},
    };

    for (const Case& bad : cases)
    {
        // Built afresh for each case, so one case's damage does not carry over into the next. Both
        // records start out equal and sound, which leaves the changed one as the only reason to
        // refuse.
        nlohmann::json body = nlohmann::json::parse(BodyWith({sound, sound}));
        bad.Change(body["Records"][file]["Items"][1]);

        const httplib::Result result = Post(body.dump());

        ASSERT_TRUE(result) << bad.Name;
        EXPECT_EQ(result->status, 400) << bad.Name << ": " << result->body;
        nlohmann::json reply = ReplyOf(result);
        // The wording of the reason is left free; everything else must match exactly, so a missing
        // or additional member fails.
        reply.erase("Error");
        EXPECT_EQ(reply, (nlohmann::json{{"File", file}, {"Record", 1}, {"Field", bad.Field}})) << bad.Name;
    }
    // The sound records of the refused requests, the memory list one among them, must not be
    // stored either.
    EXPECT_EQ(RowCount(RecognitionRecord::TABLE), 0u);
    EXPECT_EQ(RowCount("WordMemoryData"), 0u);
}

TEST_P(UploadServiceBadRequestTest, IsRefusedWithItsReasonAndNothingIsWritten)
{
    // Set before the start, as the service is built from it. The other bodies must stay within
    // 4096 bytes or they would get 413 instead of their own status; the 5000 letters of
    // BodyTooLarge exceed it by themselves.
    _options.MaxBodyBytes = 4096;
    StartService();

    const httplib::Result result = Post(GetParam().Body, GetParam().Token);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, GetParam().Status) << result->body;
    nlohmann::json reply = ReplyOf(result);
    // Stops here if the body was not a JSON object, since erase below would throw on anything
    // else.
    ASSERT_TRUE(reply.is_object()) << result->body;
    EXPECT_TRUE(reply.contains("Error")) << result->body;
    reply.erase("Error");
    EXPECT_EQ(reply, GetParam().Where) << result->body;
    // Several cases carry a sound first record beside the bad one, so empty tables show that a
    // request is stored whole or not at all.
    EXPECT_EQ(RowCount("WordMemoryData"), 0u);
    EXPECT_EQ(RowCount("CardMatchingData"), 0u);
}

// Would be accepted with a valid token, so the cases that use it can be refused for their token
// alone.
const std::string SOUND =
    UploadServiceFixture::Body({UploadServiceFixture::SoundMemoryRecord(GUID, "apple")});

// Each case has one thing wrong, so its status and place point to one rule. An empty token makes
// Post send no Authorization header, and a token's hash must not serve as the token. Accuracy
// appears twice: "high" fails on its type, while 0.75 has the right type and fails only because it
// does not match the score worked out from the record.
INSTANTIATE_TEST_SUITE_P(
    Requests, UploadServiceBadRequestTest,
    ::testing::Values(
        BadRequest{"NoToken", "", SOUND, 401, nlohmann::json::object()},
        BadRequest{"WrongToken", "study-token-3", SOUND, 401, nlohmann::json::object()},
        BadRequest{"TokenHashInPlaceOfToken", TokenHashes::HashOf(UploadServiceFixture::TOKEN), SOUND, 401,
                   nlohmann::json::object()},
        BadRequest{"NotJSON", UploadServiceFixture::TOKEN, "{\"Installation\": ", 400,
                   nlohmann::json::object()},
        BadRequest{"NoInstallation",
                   UploadServiceFixture::TOKEN,
                   R"({"Records": {}})",
                   400,
                   {{"Field", "Installation"}}},
        BadRequest{"InstallationNotAnIdentifier",
                   UploadServiceFixture::TOKEN,
                   R"({"Installation": "../etc", "Records": {}})",
                   400,
                   {{"Field", "Installation"}}},
        BadRequest{"NotARecordFile",
                   UploadServiceFixture::TOKEN,
                   R"({"Installation": ")" + GUID + R"(", "Records": {"PlayerData.json": {"Items": []}}})",
                   400,
                   {{"File", "PlayerData.json"}}},
        BadRequest{"ItemsNotAList",
                   UploadServiceFixture::TOKEN,
                   R"({"Installation": ")" + GUID +
                       R"(", "Records": {"MatchingPacketData.json": {"Items": 3}}})",
                   400,
                   {{"File", "MatchingPacketData.json"}, {"Field", "Items"}}},
        BadRequest{"FieldOfTheWrongType",
                   UploadServiceFixture::TOKEN,
                   BodyWithSecondRecord([](nlohmann::json& ioRecord) { ioRecord["Accuracy"] = "high"; }),
                   400,
                   {{"File", "MemoryListPacketData.json"}, {"Record", 1}, {"Field", "Accuracy"}}},
        BadRequest{"RecordFailingTheChecks",
                   UploadServiceFixture::TOKEN,
                   BodyWithSecondRecord([](nlohmann::json& ioRecord) { ioRecord["Accuracy"] = 0.75; }),
                   400,
                   {{"File", "MemoryListPacketData.json"}, {"Record", 1}, {"Field", "Accuracy"}}},
        BadRequest{"RecordOfNoInstallation",
                   UploadServiceFixture::TOKEN,
                   BodyWithSecondRecord([](nlohmann::json& ioRecord) { ioRecord["GUID"] = "g1"; }),
                   400,
                   {{"File", "MemoryListPacketData.json"}, {"Record", 1}, {"Field", "GUID"}}},
        BadRequest{"FieldLongerThanItsColumn",
                   UploadServiceFixture::TOKEN,
                   BodyWithSecondRecord([](nlohmann::json& ioRecord)
                                        { ioRecord["ParticipantID"] = std::string(257, 'p'); }),
                   400,
                   {{"File", "MemoryListPacketData.json"}, {"Record", 1}, {"Field", "ParticipantID"}}},
        BadRequest{"BodyTooLarge", UploadServiceFixture::TOKEN,
                   BodyWithSecondRecord([](nlohmann::json& ioRecord)
                                        { ioRecord["ParticipantID"] = std::string(5000, 'p'); }),
                   413, nlohmann::json::object()}),
    [](const ::testing::TestParamInfo<BadRequest>& inInfo) { return inInfo.param.Name; });

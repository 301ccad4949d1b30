// The upload service over HTTP against the research database stand-in: what it stores, what it refuses and
// that nothing of a refused request is written.
#include "UploadServiceFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace
{
nlohmann::json ReplyOf(const httplib::Result& inResult)
{
    return nlohmann::json::parse(inResult->body, nullptr, false);
}

const std::string GUID = UploadServiceFixture::Installation(1);

// A sound request whose second memory list record has been changed by inChange.
std::string BodyWithSecondRecord(const std::function<void(nlohmann::json&)>& inChange)
{
    nlohmann::json body = nlohmann::json::parse(
        UploadServiceFixture::Body({UploadServiceFixture::SoundMemoryRecord(GUID, "apple"),
                                    UploadServiceFixture::SoundMemoryRecord(GUID, "pear")},
                                   {UploadServiceFixture::SoundMatchingRecord(GUID, "Fruit")}));
    inChange(body["Records"]["MemoryListPacketData.json"]["Items"][1]);
    return body.dump();
}

struct BadRequest
{
    const char* Name;
    std::string Token;
    std::string Body;
    int Status;
    nlohmann::json Where; // the members of the reply besides "Error"
};

class UploadServiceTest : public UploadServiceFixture
{
};

class UploadServiceBadRequestTest : public UploadServiceFixture,
                                    public ::testing::WithParamInterface<BadRequest>
{
};
} // namespace

TEST_F(UploadServiceTest, StoresTheRecordsAndAnswersWhatItStored)
{
    StartService();
    const httplib::Result result =
        Post(Body({SoundMemoryRecord(GUID, "apple"), SoundMemoryRecord(GUID, "pear")},
                  {SoundMatchingRecord(GUID, "Fruit")}));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    EXPECT_EQ(ReplyOf(result),
              (nlohmann::json{{"Stored", {{"WordMemoryData", 2}, {"CardMatchingData", 1}}}}));
    const std::vector<DbRow> rows = TableRows(*_database, "WordMemoryData");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], GUID);
    EXPECT_EQ(rows[0][3], "apple, river, stone");
    EXPECT_EQ(rows[1][3], "pear, river, stone");
    EXPECT_EQ(RowCount("CardMatchingData"), 1u);
}

TEST_F(UploadServiceTest, ARetriedRequestStoresNoRowTwice)
{
    StartService();
    const std::string body = Body({SoundMemoryRecord(GUID, "apple")}, {SoundMatchingRecord(GUID, "Fruit")});

    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const httplib::Result result = Post(body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << result->body;
    }

    EXPECT_EQ(RowCount("WordMemoryData"), 1u);
    EXPECT_EQ(RowCount("CardMatchingData"), 1u);
}

TEST_F(UploadServiceTest, EveryValidTokenIsTakenAndARevokedOneIsRefusedWithoutARestart)
{
    StartService();
    const std::string body = Body({SoundMemoryRecord(GUID, "apple")});
    EXPECT_EQ(Post(body, TOKEN)->status, 200);
    EXPECT_EQ(Post(body, OTHER_TOKEN)->status, 200);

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

    EXPECT_EQ(Post(body, TOKEN)->status, 401);
    EXPECT_EQ(Post(body, OTHER_TOKEN)->status, 401);
    EXPECT_FALSE(_log.ContainsSubstring(OTHER_TOKEN));
    EXPECT_EQ(RowCount("WordMemoryData"), 0u);
}

TEST_F(UploadServiceTest, TheDatabaseDownGives503AndTheLogHoldsNoSecret)
{
    StartService();
    _database->Stop();

    const httplib::Result result = Post(Body({SoundMemoryRecord(GUID, "apple")}));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 503);
    EXPECT_TRUE(ReplyOf(result).contains("Error"));
    EXPECT_EQ(result->get_header_value("Retry-After"), "60");
    EXPECT_TRUE(_log.ContainsSubstring("503"));
    for (const char* secret : {TOKEN, ResearchDbProcess::PASSWORD, "apple"})
    {
        EXPECT_FALSE(_log.ContainsSubstring(secret)) << secret;
    }
}

TEST_F(UploadServiceTest, LimitsTheRatePerInstallationAndPerAddress)
{
    _options.InstallationRequestsPerMinute = 2;
    _options.AddressRequestsPerMinute = 4;
    UploadService& service = StartService();
    double now = 1000;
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
    EXPECT_EQ(Post(second)->status, 429);

    now += 30; // half a minute gives back half of each allowance
    EXPECT_EQ(Post(first)->status, 200);
    EXPECT_EQ(Post(first)->status, 429);
    EXPECT_EQ(RowCount("WordMemoryData"), 2u);
}

TEST_P(UploadServiceBadRequestTest, IsRefusedWithItsReasonAndNothingIsWritten)
{
    _options.MaxBodyBytes = 4096;
    StartService();

    const httplib::Result result = Post(GetParam().Body, GetParam().Token);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, GetParam().Status) << result->body;
    nlohmann::json reply = ReplyOf(result);
    ASSERT_TRUE(reply.is_object()) << result->body;
    EXPECT_TRUE(reply.contains("Error")) << result->body;
    reply.erase("Error");
    EXPECT_EQ(reply, GetParam().Where) << result->body;
    EXPECT_EQ(RowCount("WordMemoryData"), 0u);
    EXPECT_EQ(RowCount("CardMatchingData"), 0u);
}

const std::string SOUND =
    UploadServiceFixture::Body({UploadServiceFixture::SoundMemoryRecord(GUID, "apple")});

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

/*
 * Checks the records that PacketData makes of finished rounds, by creating them and reading the
 * record files back. CreatePacket joins its arguments with the participant's data in PlayerData,
 * the histories in GameData, the display settings and the study in force, then appends the result
 * to the task's file. PlayerData and GameData are reached statically, so a test must fill them
 * before it creates the packet. Some checks read the raw JSON instead of going through
 * DataManager, where the stored form itself matters. The ISO dates that the records carry are
 * checked here as well.
 */
#include "game/research/PacketData.h"
#include "engine/core/AssetStore.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/profile/DataManager.h"
#include "game/research/DataPacketUtils.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"
#include "tests/game/profile/RecordFilesFixture.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

namespace
{
const std::string MEMORY_LIST_FILE = Constants::FILE_NAME_MEMORYLISTPACKET;
const std::string MATCHING_FILE = Constants::FILE_NAME_MATCHINGPACKET;

// The helpers fill in fixed sample rounds, so that a test has to state only the values it is
// about.
class PacketDataTest : public RecordFilesFixture
{
protected:
    void CreateMemoryListPacket(float inAccuracy = 0.75f)
    {
        // The lists are, in order, the pool, the words shown, the words selected and the false
        // memories. "sea" is in the pool but was not shown, so selecting it makes it the false
        // memory.
        PacketData::CreatePacket({"cat", "dog", "sun", "sea"}, {"dog", "cat", "sun"}, {"cat", "sea"}, {"sea"},
                                 inAccuracy, 4.5f, _settings, _round);
    }

    void CreateMatchingPacket(std::vector<MatchingTurn> inTurns, const char* inTheme)
    {
        // The two 2s are the number of turns and of cards to match. They are fixed and do not
        // follow the size of inTurns.
        PacketData::CreatePacket("3x4", 20.5f, 0.5f, 2, 2, std::move(inTurns), inTheme, MatchingRound{});
    }

    // A file that gives no list comes back as an empty one, so callers check the size before they
    // index.
    std::vector<MemoryListPacket> StoredMemoryListPackets()
    {
        return DataManager::GetObjectsFromJSON<MemoryListPacket>(MEMORY_LIST_FILE)
            .value_or(std::vector<MemoryListPacket>{});
    }

    // Tests change these two before they call CreateMemoryListPacket, which passes them on as they
    // are at that moment.
    DisplaySettings _settings;
    MemoryListRound _round;
};
} // namespace

TEST_F(PacketDataTest, TheFirstPacketStartsTheListAndTheNextIsAppended)
{
    // The two accuracies differ so that the order can be told, and both are exact in binary, so
    // comparing them for equality is sound.
    CreateMemoryListPacket(0.25f);
    ASSERT_EQ(StoredMemoryListPackets().size(), 1u);

    CreateMemoryListPacket(0.5f);

    const auto stored = StoredMemoryListPackets();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Accuracy, 0.25f);
    EXPECT_EQ(stored[1].Accuracy, 0.5f);
}

TEST_F(PacketDataTest, AMemoryListPacketJoinsTheProfileTheRoundAndTheSettings)
{
    PlayerData::SetFakeGUID("0123456789abcdef0123456789abcdef");
    PlayerData::SetParticipantID("P-7");
    PlayerData::SetName("Ana");
    PlayerData::SetAge(29);
    PlayerData::SetCountry("Malaysia");
    PlayerData::SetGender(eGender::Other);
    PlayerData::SetDisplayLanguage(eLanguage::Malay);
    PlayerData::SetGameLanguage(eLanguage::Tamil);
    // The averages come from these histories alone: (0.5 + 0.75) / 2 = 0.625 and 3.0 / 1 = 3.0.
    // Had the packet's own accuracy 0.75 and time 4.5 been counted as well, they would be about
    // 0.667 and 3.75.
    GameData::AddMemoryListResponseTimeAccuracy(0.5f);
    GameData::AddMemoryListResponseTimeAccuracy(0.75f);
    GameData::AddMemoryListResponseTime(3.0f);
    _settings.WordDisplayRate = 1.5f;
    _settings.Cheats = false;
    _round.CriticalWord = "sea";

    CreateMemoryListPacket();

    const auto stored = StoredMemoryListPackets();
    ASSERT_EQ(stored.size(), 1u);
    const MemoryListPacket& packet = stored[0];
    EXPECT_EQ(packet.GUID, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(packet.ParticipantID, "P-7");
    EXPECT_EQ(packet.Nickname, "Ana");
    EXPECT_EQ(packet.Age, 29);
    EXPECT_EQ(packet.Country, "Malaysia");
    EXPECT_EQ(packet.Gender, "Other");
    // This is the display language. The game language was set to Tamil so that a mix-up of the two
    // would show.
    EXPECT_EQ(packet.Language, "Malay");
    EXPECT_EQ(packet.WordPool, (std::vector<std::string>{"cat", "dog", "sun", "sea"}));
    EXPECT_EQ(packet.WordsShown, (std::vector<std::string>{"dog", "cat", "sun"}));
    EXPECT_EQ(packet.SelectedWords, (std::vector<std::string>{"cat", "sea"}));
    EXPECT_EQ(packet.FalseMemoryWords, std::vector<std::string>{"sea"});
    EXPECT_EQ(packet.Accuracy, 0.75f);
    EXPECT_EQ(packet.ResponseTime, 4.5f);
    EXPECT_EQ(packet.AverageAccuracy, 0.625f);
    EXPECT_EQ(packet.AverageResponseTime, 3.0f);
    EXPECT_EQ(packet.WordDisplayRate, 1.5f);
    EXPECT_FALSE(packet.Cheats);
    EXPECT_FALSE(packet.Sent);
    EXPECT_EQ(packet.CriticalWord, "sea");
    // The test sets no such flag; it follows from "sea" being both the critical word and one of
    // the selected words.
    EXPECT_TRUE(packet.CriticalWordPicked);
}

TEST_F(PacketDataTest, PacketsKeepTheGUIDWhenTheParticipantIDChanges)
{
    PlayerData::SetFakeGUID("aaaabbbbccccddddeeeeffff00001111");
    PlayerData::SetParticipantID("first");
    CreateMemoryListPacket();
    PlayerData::SetParticipantID("second");
    CreateMemoryListPacket();

    const auto stored = StoredMemoryListPackets();
    ASSERT_EQ(stored.size(), 2u);
    // The GUID ties a participant's records together, while the participant ID is stored as it was
    // when each packet was made.
    EXPECT_EQ(stored[0].GUID, stored[1].GUID);
    EXPECT_EQ(stored[0].ParticipantID, "first");
    EXPECT_EQ(stored[1].ParticipantID, "second");
}

TEST_F(PacketDataTest, AveragesOfEmptyHistoriesAreStoredAsNullAndReadBackAsNaN)
{
    CreateMemoryListPacket();

    // Parsed as raw JSON because DataManager turns the null back into NaN. JSON has no NaN, so
    // null is how a missing average is kept, and unlike 0 it cannot be mistaken for a result.
    const auto json = nlohmann::json::parse(ReadText(MEMORY_LIST_FILE));
    EXPECT_TRUE(json["Items"][0]["AverageAccuracy"].is_null());
    EXPECT_TRUE(json["Items"][0]["AverageResponseTime"].is_null());
    const auto stored = StoredMemoryListPackets();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(std::isnan(stored[0].AverageAccuracy));
    EXPECT_TRUE(std::isnan(stored[0].AverageResponseTime));
}

TEST_F(PacketDataTest, MakingAPacketLogsItsTextForm)
{
    LogCapture log;
    CreateMemoryListPacket();
    CreateMatchingPacket({{"1x1, 1x2", true, 1.5f}, {"2x1, 2x2", false, 3.0f}}, "Animals");

    // The expected text is built from the packet read back from the file, so the log has to agree
    // with what was stored.
    EXPECT_TRUE(log.Contains(eLogLevel::Info, "MemoryListPacket created: " +
                                                  DataPacketUtils::ToString(StoredMemoryListPackets()[0])));
    const auto matching = DataManager::GetObjectsFromJSON<MatchingPacket>(MATCHING_FILE);
    ASSERT_TRUE(matching.has_value());
    EXPECT_TRUE(log.Contains(eLogLevel::Info,
                             "MatchingPacket created: " + DataPacketUtils::ToString(matching->at(0))));
}

TEST_F(PacketDataTest, AMatchingPacketKeepsItsTurnsInOrder)
{
    PlayerData::SetGender(eGender::Female);
    // Five turns are reported but only two are listed: the count is stored as given, not taken
    // from the list.
    PacketData::CreatePacket("4x4", 61.25f, 0.4f, 5, 3,
                             {{"1x1, 1x2, 1x3", false, 2.5f}, {"2x1, 4x4, 3x3", true, 7.0f}}, "Fruits",
                             MatchingRound{});

    const auto stored = DataManager::GetObjectsFromJSON<MatchingPacket>(MATCHING_FILE);
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 1u);
    const MatchingPacket& packet = stored->at(0);
    EXPECT_EQ(packet.Gender, "Female");
    // No display language is set in this test, so this is the one in force by default.
    EXPECT_EQ(packet.Language, "English");
    EXPECT_EQ(packet.GridSize, "4x4");
    EXPECT_EQ(packet.TimeSpent, 61.25f);
    EXPECT_EQ(packet.Accuracy, 0.4f);
    EXPECT_EQ(packet.NumOfTurns, 5);
    EXPECT_EQ(packet.NumOfCardsToMatch, 3);
    EXPECT_EQ(packet.Theme, "Fruits");
    ASSERT_EQ(packet.Turns.size(), 2u);
    EXPECT_EQ(packet.Turns[1].Selection, "2x1, 4x4, 3x3");
    EXPECT_TRUE(packet.Turns[1].Match);
    EXPECT_EQ(packet.Turns[1].Timing, 7.0f);
    EXPECT_FALSE(packet.Sent);
}

TEST_F(PacketDataTest, UnsentPacketsOfAMissingFileAreAnEmptyList)
{
    // Nothing has been recorded yet, and a missing file must read as nothing to send, not as an
    // error.
    EXPECT_TRUE(PacketData::GetUnsentMemoryListPackets(false).empty());
    EXPECT_TRUE(PacketData::GetUnsentMatchingPacket(false).empty());
}

TEST_F(PacketDataTest, UnsentPacketsLeaveOutSentOnesAndDoNotChangeTheFile)
{
    MemoryListPacket sent;
    sent.Nickname = "sent";
    sent.MarkAsSent();
    MemoryListPacket unsent;
    unsent.Nickname = "unsent";
    // The sent packet goes between two unsent ones, so the filter must both skip it and carry on
    // after it.
    DataManager::AddToJSON(unsent, MEMORY_LIST_FILE);
    DataManager::AddToJSON(sent, MEMORY_LIST_FILE);
    DataManager::AddToJSON(unsent, MEMORY_LIST_FILE);
    const std::string before = ReadText(MEMORY_LIST_FILE);

    const auto found = PacketData::GetUnsentMemoryListPackets(true);

    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Nickname, "unsent");
    EXPECT_EQ(found[1].Nickname, "unsent");
    // Comparing the whole text shows that looking up unsent packets neither marks them as sent nor
    // removes any.
    EXPECT_EQ(ReadText(MEMORY_LIST_FILE), before);
}

TEST_F(PacketDataTest, AValueTheParticipantNeverGaveIsNullNotADefault)
{
    CreateMemoryListPacket();
    CreateMatchingPacket({}, "Animals");
    for (const std::string& file : {MEMORY_LIST_FILE, MATCHING_FILE})
    {
        SCOPED_TRACE(file);
        const auto record = nlohmann::json::parse(ReadText(file))["Items"][0];
        // Age and gender become null because a default such as 0 would look like an answer. The
        // text fields have the empty string for that.
        EXPECT_TRUE(record["Age"].is_null());
        EXPECT_TRUE(record["Gender"].is_null());
        EXPECT_EQ(record["Nickname"], "");
        EXPECT_EQ(record["Country"], "");
    }
    // Reading back keeps the difference: null becomes an empty optional, not a zero.
    EXPECT_EQ(StoredMemoryListPackets().at(0).Age, std::nullopt);
    EXPECT_EQ(StoredMemoryListPackets().at(0).Gender, std::nullopt);
}

TEST_F(PacketDataTest, EveryRecordIsDatedAndCarriesItsSessionVersionSeedAndSettings)
{
    PlayerData::SetGameLanguage(eLanguage::Tamil);
    _settings.FirstWordDelay = 0.75f;
    _settings.PercentageOfCorrectWords = 0.6f;
    _settings.ShuffleWords = false;
    _settings.WordCount = 12;
    _settings.ScoreDelay = 1.5f;
    _round.Seed = 123456;
    _round.PoolId = "Pool_Tamil_2";
    _round.GameLanguage = "Tamil";
    _round.Picks = {{"cat", true, 1.25f}, {"sea", true, 2.0f}, {"dog", false, 2.5f}};
    _round.FrameSeconds = 1.0f / 60.0f;
    // The deciding press came 2.5 s before the record is made.
    _round.DecidedAt = Time::Now() - 2.5;
    // Taken right before the record is made, since the expected date is worked out from it.
    const auto before = std::chrono::system_clock::now();
    CreateMemoryListPacket();
    MatchingRound matching;
    matching.Seed = 99;
    matching.Layout = {{"1x1", "🍎"}, {"1x2", ""}};
    matching.MemorizeSkipped = true;
    matching.MemorizeSeconds = 1.75f;
    matching.FrameSeconds = 0.02f;
    // Called directly because CreateMatchingPacket always passes an empty MatchingRound.
    PacketData::CreatePacket("1x2", 3.0f, 1.0f, 1, 2, {}, "Fruits", matching);

    // Both packets are copied out, since the lists they come from are temporaries that end with
    // the statement.
    const MemoryListPacket memory = StoredMemoryListPackets().at(0);
    const MatchingPacket board = DataManager::GetObjectsFromJSON<MatchingPacket>(MATCHING_FILE)->at(0);
    EXPECT_EQ(memory.Seed, 123456);
    EXPECT_EQ(memory.PoolId, "Pool_Tamil_2");
    EXPECT_EQ(memory.GameLanguage, "Tamil");
    EXPECT_EQ(memory.FirstWordDelay, 0.75f);
    EXPECT_EQ(memory.PercentageOfCorrectWords, 0.6f);
    EXPECT_EQ(memory.ShuffleWords, false);
    EXPECT_EQ(memory.WordCount, 12);
    EXPECT_EQ(memory.ScoreDelay, 1.5f);
    EXPECT_EQ(memory.Picks, _round.Picks);
    EXPECT_EQ(memory.FrameSeconds, 1.0f / 60.0f);
    EXPECT_EQ(board.Seed, 99);
    EXPECT_EQ(board.Layout, matching.Layout);
    EXPECT_EQ(board.MemorizeSkipped, true);
    EXPECT_EQ(board.MemorizeSeconds, 1.75f);
    EXPECT_EQ(board.FrameSeconds, 0.02f);

    EXPECT_EQ(memory.SessionId.size(), 32u);
    EXPECT_EQ(memory.SessionId, board.SessionId) << "one start of the program, one session";
    // The value depends on the build, so only its presence is checked.
    EXPECT_FALSE(memory.AppVersion.empty());
    // The date is the press's, UTC, with milliseconds.
    const std::string& at = memory.RecordedAt;
    // As in "2026-03-14T09:26:53.589Z": the date fills positions 0 to 9, 'T' is at 10, the point
    // at 19 and 'Z' at 23, which makes 24 characters.
    ASSERT_EQ(at.size(), 24u) << at;
    EXPECT_EQ(at[10], 'T');
    EXPECT_EQ(at[19], '.');
    EXPECT_EQ(at.back(), 'Z');
    // The record must be dated 2.5 s back, at the press. A date taken when the record is written
    // would miss the one-second margin below.
    const auto expected = before - std::chrono::milliseconds(2500);
    const long long expectedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(expected.time_since_epoch()).count();
    // Within the time this test takes to make the record.
    const std::string low = WallClock::IsoUtc(expectedMs - 1000);
    const std::string high = WallClock::IsoUtc(expectedMs + 1000);
    // Text comparison is enough here: the fields have fixed widths and run from year down to
    // millisecond, so the order of the strings is the order in time.
    EXPECT_GE(at, low);
    EXPECT_LE(at, high);
}

TEST(WallClockTest, DatesAreUtcIsoWithMilliseconds)
{
    // The cases cover the epoch itself, an ordinary date with milliseconds, and the step into 29
    // February 2000. That year is a leap year because it divides by 400, and one millisecond less
    // must still give 28 February, 23:59:59.999.
    const struct
    {
        long long Milliseconds;
        const char* Text;
    } cases[] = {{0, "1970-01-01T00:00:00.000Z"},
                 {1773480413589, "2026-03-14T09:26:53.589Z"},
                 {951782400000 - 1, "2000-02-28T23:59:59.999Z"},
                 {951782400000, "2000-02-29T00:00:00.000Z"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(WallClock::IsoUtc(c.Milliseconds), c.Text);
    }
}

TEST_F(PacketDataTest, RecordsOfBothTasksNameTheStudyInForceAndNoneWithoutOne)
{
    // Made before a study is loaded, so it must carry the empty id and version 0.
    CreateMemoryListPacket();
    // The type is registered first so that the store can build a Study from the text loaded next.
    AssetStore::RegisterType<Study>();
    AssetStore::LoadText("study.json",
                         R"({"Study": [{"id": "Recall-B", "Version": 4, "SettingsLocked": true}]})");
    CreateMemoryListPacket();
    CreateMatchingPacket({}, "Fruit");
    // The store is shared by the whole process; clearing it keeps this study out of the records of
    // later tests. The checks below need only the files.
    AssetStore::Clear();

    const auto memoryList = StoredMemoryListPackets();
    ASSERT_EQ(memoryList.size(), 2u);
    EXPECT_EQ(memoryList[0].StudyId, "");
    EXPECT_EQ(memoryList[0].StudyVersion, 0);
    EXPECT_EQ(memoryList[1].StudyId, "Recall-B");
    EXPECT_EQ(memoryList[1].StudyVersion, 4);
    // The new matching record has not been sent, so it can be fetched through the unsent list.
    const auto matching = PacketData::GetUnsentMatchingPacket(false);
    ASSERT_EQ(matching.size(), 1u);
    EXPECT_EQ(matching[0].StudyId, "Recall-B");
    EXPECT_EQ(matching[0].StudyVersion, 4);
}

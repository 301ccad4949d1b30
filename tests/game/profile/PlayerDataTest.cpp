/*
 * Drives the static player profile through loading, setting, unsubscribing and file deletion, and
 * checks the store, its events and its JSON file against each other. A test prepares the file
 * through DataManager or as raw text, acts through PlayerData or DataLoader, and then compares
 * what is in memory with what is on disk. The store belongs to the whole process, so each test
 * depends on the reset in the fixture's SetUp. Event recorders and write counters are set up after
 * the preparing steps, because those steps may raise events and write files themselves.
 */
#include "RecordFilesFixture.h"
#include "engine/core/LogCapture.h"
#include "game/profile/DataManager.h"

#include <nlohmann/json.hpp>

namespace
{
const std::string PROFILE = Constants::FILE_NAME_PLAYERDATA;

// Records the names of the profile events in the order they are raised.
struct ProfileEvents
{
    std::vector<std::string> Raised;

    // The listeners hold this pointer and are not removed when the object ends, so it must stay
    // alive and in place while events can be raised. The next SetUp removes them.
    ProfileEvents()
    {
        const std::vector<std::pair<Action*, std::string>> events = {
            {&PlayerData::OnPlayerNameChanged, "Name"},
            {&PlayerData::OnPlayerAgeChanged, "Age"},
            {&PlayerData::OnContryChanged, "Country"},
            {&PlayerData::OnDisplayLanguageChanged, "DisplayLanguage"},
            {&PlayerData::OnGameLanguageChanged, "GameLanguage"},
            {&PlayerData::OnGenderChanged, "Gender"},
            {&PlayerData::OnParticipantIDChanged, "ParticipantID"}};
        for (const auto& [event, name] : events)
        {
            // The name is copied into the listener because the table it comes from is gone once
            // the constructor returns.
            event->AddListener([this, name = name] { Raised.push_back(name); });
        }
    }
};

// Sets ten members, the same number that a fully written profile has in the missing-members test
// below.
Data::Player StoredProfile()
{
    Data::Player player;
    player.ParticipantID = "P-017";
    player.FakeGUID = "0123456789abcdef0123456789abcdef";
    player.Name = "Ana";
    player.Age = 34;
    player.Country = "Malaysia";
    player.DisplayLanguage = eLanguage::Malay;
    player.GameLanguage = eLanguage::Tamil;
    player.Gender = eGender::Other;
    player.FirstStart = false;
    player.TutorialShown = true;
    return player;
}

struct Listener
{
    int Calls = 0;
    void Heard() { ++Calls; }
};
} // namespace

using PlayerDataTest = RecordFilesFixture;

TEST_F(PlayerDataTest, FirstStartWithoutFilesKeepsTheDefaultsAndWritesNothing)
{
    DataLoader::LoadOnce();

    // The flag is set even though there was no file to read, so a first start counts as loaded.
    EXPECT_TRUE(DataLoader::Loaded);
    EXPECT_EQ(Fingerprint(PlayerData::CurrentData), Fingerprint(Data::Player{}));
    EXPECT_TRUE(PlayerData::CurrentData.FirstStart);
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, "nil");
    EXPECT_FALSE(Exists(PROFILE));
    EXPECT_FALSE(Exists(Constants::FILE_NAME_GAMEDATA));
}

// The file already holds what the load would write, so nothing is written.
TEST_F(PlayerDataTest, LoadingRaisesTheEventsInSetterOrderAndWritesNothingUnchanged)
{
    DataManager::OverwriteJSON(StoredProfile(), PROFILE);
    const std::string stored = ReadText(PROFILE);
    ProfileEvents events;
    int writes = 0;
    CountWrites(writes);

    PlayerData::Load();

    EXPECT_EQ(events.Raised, (std::vector<std::string>{"Name", "Age", "Country", "DisplayLanguage",
                                                       "GameLanguage", "Gender", "ParticipantID"}));
    EXPECT_EQ(Fingerprint(PlayerData::CurrentData), Fingerprint(StoredProfile()));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(ReadText(PROFILE), stored);
}

// The file holds two of the ten members. The load keeps those two, fills the rest with defaults
// and writes the record back. An unset gender is written as null instead of being left out, which
// keeps the count at 10.
TEST_F(PlayerDataTest, LoadingAProfileWithMissingMembersWritesTheWholeRecord)
{
    WriteText(PROFILE, R"({"Name": "Ben", "Age": 9})");

    PlayerData::Load();

    const auto json = nlohmann::json::parse(ReadText(PROFILE));
    EXPECT_EQ(json.size(), 10u);
    EXPECT_EQ(json["Name"], "Ben");
    EXPECT_EQ(json["Country"], "");
    EXPECT_TRUE(json["Gender"].is_null());
}

TEST_F(PlayerDataTest, AnUnreadableProfileIsMovedAsideAndTheDefaultsStay)
{
    // The text breaks off after the colon, so it cannot be parsed as JSON.
    WriteText(PROFILE, "{ \"Name\": ");
    LogCapture log;

    DataLoader::LoadOnce();

    EXPECT_EQ(Fingerprint(PlayerData::CurrentData), Fingerprint(Data::Player{}));
    EXPECT_FALSE(Exists(PROFILE));
    // The search skips the profile's own name, so the one match is the file under its new, longer
    // name.
    EXPECT_EQ(FilesStartingWith(PROFILE).size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring(PathOf(PROFILE)));
}

// The file changes between the two calls. If the second call read it again, the name would become
// "Changed on disk" and the recorder would hold events.
TEST_F(PlayerDataTest, ASecondLoaderDoesNotReload)
{
    DataManager::OverwriteJSON(StoredProfile(), PROFILE);
    DataLoader::LoadOnce();
    Data::Player changed = StoredProfile();
    changed.Name = "Changed on disk";
    DataManager::OverwriteJSON(changed, PROFILE);
    ProfileEvents events;

    DataLoader::LoadOnce();

    EXPECT_EQ(PlayerData::CurrentData.Name, "Ana");
    EXPECT_TRUE(events.Raised.empty());
}

// The setter saves, and the save finds the file holding that very text: no write.
TEST_F(PlayerDataTest, SettingTheSameValueStillRaisesButWritesNothing)
{
    PlayerData::SetName("Player");
    ProfileEvents events;
    int writes = 0;
    CountWrites(writes);

    PlayerData::SetName("Player");
    PlayerData::SetName("Ana");

    EXPECT_EQ(events.Raised, (std::vector<std::string>{"Name", "Name"}));
    // Two calls raise two events, but only the step from "Player" to "Ana" changes the text of the
    // file.
    EXPECT_EQ(writes, 1);
}

TEST_F(PlayerDataTest, EverySetterStoresAndSaves)
{
    const Data::Player wanted = StoredProfile();
    PlayerData::SetName(wanted.Name);
    PlayerData::SetAge(wanted.Age);
    PlayerData::SetCountry(wanted.Country);
    PlayerData::SetDisplayLanguage(wanted.DisplayLanguage);
    PlayerData::SetGameLanguage(wanted.GameLanguage);
    PlayerData::SetGender(wanted.Gender);
    PlayerData::SetParticipantID(wanted.ParticipantID);
    PlayerData::SetFakeGUID(wanted.FakeGUID);
    PlayerData::SetFirstStart(wanted.FirstStart);
    PlayerData::SetTutorialShown(wanted.TutorialShown);

    EXPECT_EQ(Fingerprint(PlayerData::CurrentData), Fingerprint(wanted));
    // Reading the record back also proves that each value survives the way to JSON and back, not
    // just that it reached the store.
    EXPECT_EQ(Fingerprint(*DataManager::GetObjectFromJSON<Data::Player>(PROFILE)), Fingerprint(wanted));
}

TEST_F(PlayerDataTest, LanguagesAndGenderAreSavedAsIntegers)
{
    PlayerData::SetDisplayLanguage(eLanguage::Tamil);
    PlayerData::SetGender(eGender::Female);

    const auto json = nlohmann::json::parse(ReadText(PROFILE));
    // The file holds bare numbers, so giving the languages or genders other values would change
    // the meaning of profiles already saved.
    EXPECT_EQ(json["DisplayLanguage"], 3);
    EXPECT_EQ(json["Gender"], 1);
}

// Both objects subscribe the same method to the gender event, so the removal has to match the
// object as well as the method. SetName then reaches nobody and SetGender reaches only the other
// listener, which gives the counts 0 and 1.
TEST_F(PlayerDataTest, UnsubAllRemovesTheListenerWhereverItIsSubscribed)
{
    Listener listener;
    Listener other;
    PlayerData::OnPlayerNameChanged.AddListener(&listener, &Listener::Heard);
    PlayerData::OnGenderChanged.AddListener(&listener, &Listener::Heard);
    PlayerData::OnGenderChanged.AddListener(&other, &Listener::Heard);

    PlayerData::UnsubAll(&listener, &Listener::Heard);
    PlayerData::SetName("x");
    PlayerData::SetGender(eGender::Other);
    PlayerData::SetAge(3);

    EXPECT_EQ(listener.Calls, 0);
    EXPECT_EQ(other.Calls, 1);
}

TEST_F(PlayerDataTest, DeletingTheFileKeepsTheProfileAndTheNextSetterWritesItAllBack)
{
    PlayerData::SetName("Ana");
    DataManager::DeleteFile(PROFILE);

    // A save writes the whole record from memory, not just the changed member, so setting the age
    // also brings the name back.
    PlayerData::SetAge(40);

    const auto saved = DataManager::GetObjectFromJSON<Data::Player>(PROFILE);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Name, "Ana");
    EXPECT_EQ(saved->Age, 40);
}

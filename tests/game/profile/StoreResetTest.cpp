// A reset deletes a store's file and puts its record back to its defaults, so that no later save can write
// the old values back.
#include "RecordFilesFixture.h"
#include "game/profile/DataManager.h"

namespace
{
const std::string PROFILE = Constants::FILE_NAME_PLAYERDATA;
const std::string PROGRESS = Constants::FILE_NAME_GAMEDATA;
const std::string INSTALLATION = "0123456789abcdef0123456789abcdef";
// Differs from the first identifier, so a check can tell a replaced installation from one that was
// kept.
const std::string NEW_INSTALLATION = "fedcba9876543210fedcba9876543210";
} // namespace

using StoreResetTest = RecordFilesFixture;

// Gives the profile values that differ from the defaults, so that anything the reset misses shows
// up in the file read back. The file is read twice: right after the reset, and after one more
// setter has saved the record.
TEST_F(StoreResetTest, AProfileResetHoldsAcrossTheNextSaveAndStartsTheNewInstallationAtOnce)
{
    PlayerData::SetFakeGUID(INSTALLATION);
    PlayerData::SetName("Ana");
    PlayerData::SetAge(34);
    PlayerData::SetParticipantID("P-017");
    PlayerData::SetDisplayLanguage(eLanguage::Tamil);
    PlayerData::SetGender(eGender::Female);
    PlayerData::SetFirstStart(false);
    std::vector<std::string> raised;
    // Records the name as it stands when the event is raised. The empty string expected below
    // proves that the record is already at its defaults before the listeners run.
    PlayerData::OnPlayerNameChanged.AddListener([&] { raised.push_back(PlayerData::CurrentData.Name); });
    PlayerData::OnDisplayLanguageChanged.AddListener([&] { raised.push_back("language"); });

    PlayerData::Reset(NEW_INSTALLATION);

    // The new installation is saved at once, so that a kill before the next change cannot bring back the
    // old one.
    const auto afterReset = DataManager::GetObjectFromJSON<Data::Player>(PROFILE);
    ASSERT_TRUE(afterReset.has_value());
    EXPECT_EQ(afterReset->FakeGUID, NEW_INSTALLATION);
    EXPECT_EQ(afterReset->ParticipantID, "nil");
    EXPECT_EQ(PlayerData::CurrentData.FakeGUID, NEW_INSTALLATION);
    EXPECT_EQ(raised, (std::vector<std::string>{"", "language"}));
    // A later change writes a fresh profile, not the old one.
    PlayerData::SetCountry("Malaysia");
    const auto saved = DataManager::GetObjectFromJSON<Data::Player>(PROFILE);
    ASSERT_TRUE(saved.has_value());
    // Had the reset only deleted the file, SetCountry would have saved "Ana" and 34 again from
    // memory.
    EXPECT_EQ(saved->Name, "");
    EXPECT_EQ(saved->Age, std::nullopt);
    EXPECT_EQ(saved->ParticipantID, "nil");
    EXPECT_EQ(saved->DisplayLanguage, eLanguage::English);
    EXPECT_EQ(saved->Gender, std::nullopt);
    EXPECT_EQ(saved->Country, "Malaysia");
    // The next start runs the first-start flow and asks for the participant ID.
    EXPECT_TRUE(saved->FirstStart);
    EXPECT_EQ(saved->FakeGUID, NEW_INSTALLATION);
}

TEST_F(StoreResetTest, AProgressResetHoldsAcrossTheNextSave)
{
    GameData::SetLevel(4);
    GameData::SetXP(120);
    GameData::SetMoney(500);
    GameData::SetMoneyToAdd(80);
    GameData::AddMemoryListResponseTimeAccuracy(0.5f);
    GameData::AddMatchingTiming(12.0f);
    GameData::SetMatchingLevelsUnlocked({true, true, true});
    int raised = 0;
    // These are the eight progress events of the store. The listeners are added after the setters
    // above, so the counter sees only what the reset raises.
    for (Action* event : {&GameData::OnPlayerXPChanged, &GameData::OnPlayerLevelChanged,
                          &GameData::OnMoneyChanged, &GameData::OnMemoryListAccuracyChanged,
                          &GameData::OnMemoryListResponseTimeChanged, &GameData::OnMatchingAccuracyChanged,
                          &GameData::OnMatchingTimingChanged, &GameData::OnMoneyAddedChanged})
    {
        event->AddListener([&] { ++raised; });
    }

    GameData::Reset();

    // Unlike the profile reset, which saves the new installation, the progress reset leaves no
    // file behind.
    EXPECT_FALSE(Exists(PROGRESS));
    EXPECT_EQ(raised, 8);
    // Computed from the default level and experience, so the level 4 and the 120 points set above
    // no longer count.
    EXPECT_EQ(GameData::GetRemainingXP(), 100);
    GameData::AddMatchingAccuracy(0.75f);
    const auto saved = DataManager::GetObjectFromJSON<Data::Game>(PROGRESS);
    ASSERT_TRUE(saved.has_value());
    // The expected record is a default one with the single new accuracy. Comparing whole
    // fingerprints catches a leftover in any field, such as the 500 money or the earlier timing.
    EXPECT_EQ(Fingerprint(*saved), Fingerprint(
                                       []
                                       {
                                           Data::Game fresh;
                                           fresh.MatchingAccuracies = {0.75f};
                                           return fresh;
                                       }()));
}

TEST_F(StoreResetTest, AResetWithoutAFileStillResets)
{
    // Assigned directly, since a setter would save and create the very file that this test needs
    // to be absent.
    GameData::CurrentData.Money = 30;
    PlayerData::CurrentData.Name = "Ana";
    GameData::Reset();
    PlayerData::Reset(NEW_INSTALLATION);
    EXPECT_EQ(GameData::CurrentData.Money, 0);
    EXPECT_EQ(PlayerData::CurrentData.Name, "");
    EXPECT_FALSE(Exists(PROGRESS));
    EXPECT_EQ(DataManager::GetObjectFromJSON<Data::Player>(PROFILE)->FakeGUID, NEW_INSTALLATION);
}

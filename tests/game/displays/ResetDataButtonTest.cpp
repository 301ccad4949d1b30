/*
 * Checks a reset button from tap to save file: tapping opens a popup, confirming resets the chosen
 * data in memory and on disk and shows a notification, and returning changes nothing. The tests
 * fill the stores through their setters, which also write the files, then read the labels, the
 * messages and the saved JSON. Some go on to a later save or a new round, because those write out
 * whatever the reset left in memory.
 */
#include "ServicesFixture.h"

#include "engine/ui/Button.h"
#include "game/common/Constants.h"
#include "game/displays/PlayerLevel.h"
#include "game/displays/PlayerName.h"
#include "game/displays/ResetDataButton.h"
#include "game/profile/DataManager.h"
#include "game/research/PacketData.h"
#include "game/screens/PopupManager.h"

class ResetDataButtonTest : public ServicesTest
{
protected:
    // Any value other than Player gets the progress texts and message. A frame passes before the
    // button is returned, so tests can tap it straight away.
    ResetDataButton* MakeButton(eDataEnum inData)
    {
        TheScene().BeginBuild();
        Button* button = UIBuilder::CreateButton(Canvas(), "Reset", "Reset");
        button->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {600, 140});
        auto* reset = button->GetGameObject().AddComponent<ResetDataButton>();
        const bool player = inData == eDataEnum::Player;
        reset->SetDataToReset(inData);
        reset->SetResetData(Text(player ? "Popup_ResetProfileTitle" : "Popup_ResetProgressTitle"));
        reset->SetResetDataDialogue(
            Text(player ? "Popup_ResetProfileDescription" : "Popup_ResetProgressDescription"));
        reset->SetNotification(MessageAsset(player ? "ProfileReset" : "ProgressReset"));
        TheScene().EndBuild();
        Frame();
        return reset;
    }
};

TEST_F(ResetDataButtonTest, ConfirmingAProgressResetShowsItAtOnceAndTheNextSaveStartsAfresh)
{
    GameData::SetLevel(3);
    GameData::SetMoney(200);
    auto* level = Label<PlayerLevel>("Level", [](PlayerLevel& w) { w.SetLevelText(Text("Menu_Level")); });
    MakeButton(eDataEnum::Game);

    TapOn("Canvas/Reset");
    EXPECT_TRUE(PopupManager::IsActive());
    EXPECT_EQ(TextOf(POPUP_CARD + "/Title"), "Reset your progress?");
    // The open popup alone must not delete anything; the file goes only on confirmation.
    EXPECT_TRUE(Exists(Constants::FILE_NAME_GAMEDATA));
    TapOn(CONFIRM);

    EXPECT_FALSE(Exists(Constants::FILE_NAME_GAMEDATA));
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, "DELETED /GameData.json"));
    EXPECT_EQ(Shown(level), "Level 1");
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{MessageAsset("ProgressReset")});
    // Memory has to be reset along with the file: 0 + 5 is saved as 5, while a store still holding
    // the old progress would write level 3 and 205 back.
    GameData::AddMoney(5);
    const auto saved = DataManager::GetObjectFromJSON<Data::Game>(Constants::FILE_NAME_GAMEDATA);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Level, 1);
    EXPECT_EQ(saved->Money, 5);
}

TEST_F(ResetDataButtonTest, TheRoundsAfterAProfileResetBelongToANewInstallation)
{
    const std::string old = "0123456789abcdef0123456789abcdef";
    PlayerData::SetFakeGUID(old);
    PlayerData::SetParticipantID("P-017");
    // Set to false so that the true found in the file later has to come from the reset.
    PlayerData::SetFirstStart(false);
    PlayerData::SetName("Ana");
    auto* name = Label<PlayerName>("Name");
    MakeButton(eDataEnum::Player);

    TapOn("Canvas/Reset");
    TapOn(CONFIRM);

    EXPECT_EQ(Shown(name), "");
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{MessageAsset("ProfileReset")});
    // Kept for comparison with both the saved profile and the next round's record.
    const std::string installation = PlayerData::CurrentData.FakeGUID;
    EXPECT_NE(installation, old);
    EXPECT_EQ(installation.size(), 32u);
    EXPECT_EQ(installation.find_first_not_of("0123456789abcdef"), std::string::npos) << installation;
    // Saved at once, and the next start still runs the first-start flow.
    const auto saved = DataManager::GetObjectFromJSON<Data::Player>(Constants::FILE_NAME_PLAYERDATA);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->FakeGUID, installation);
    EXPECT_TRUE(saved->FirstStart);
    // The game stays in the menu: the next round is recorded under the new installation, without the old ID.
    PacketData::CreatePacket("2x2", 4.0f, 1.0f, 2, 2, {}, "Fruit", MatchingRound{});
    const auto records = DataManager::GetObjectsFromJSON<MatchingPacket>(Constants::FILE_NAME_MATCHINGPACKET);
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->front().GUID, installation);
    EXPECT_NE(records->front().ParticipantID, "P-017");
}

TEST_F(ResetDataButtonTest, WithoutAFileTheResetSaysNotFoundAndStillShowsTheMessage)
{
    // No setter has run, so there is no save file; the reset logs this and still goes on to the
    // notification.
    MakeButton(eDataEnum::Game);
    TapOn("Canvas/Reset");
    TapOn(CONFIRM);
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, "/GameData.json NOT FOUND"));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ResetDataButtonTest, DecliningDeletesNothing)
{
    // Also writes the save file, which the test then expects to survive.
    GameData::SetMoney(200);
    MakeButton(eDataEnum::Game);
    TapOn("Canvas/Reset");
    TapOn(RETURN);
    EXPECT_TRUE(Exists(Constants::FILE_NAME_GAMEDATA));
    EXPECT_EQ(GameData::CurrentData.Money, 200);
    EXPECT_TRUE(Messages().empty());
}

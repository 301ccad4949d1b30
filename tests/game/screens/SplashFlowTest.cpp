/*
 * Plays the splash scene from its first frame to the menu, using taps and injected typing as a
 * player would. Start sets the profile and builds the scene, the helpers then walk the panels and
 * answer the popup, and the tests read the outcome from PlayerData, the stored file and the name
 * of the active scene. The helpers wait after their taps, because a panel or popup still in
 * transition would not be ready for the next step.
 */
#include "ScreensFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/DataLoader.h"
#include "game/profile/PlayerData.h"
#include "game/screens/LoadingManager.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SplashManager.h"
#include "game/screens/UIPanel.h"
#include "scenes/splash/SplashScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
const std::string PANELS = "Splash/Panels/";
const std::string CARD = "Popup/Popup Canvas/Panel/Content/Card";

// The splash scene live, with the profile set up as a stored one would leave it (the loader has already run
// in this process, so it does not read the file again).
class SplashFlowTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        DataLoader::Loaded = true;
        // The data folder is shared by the tests of the process, so an earlier test's profile is
        // removed; what StoredProfile finds was then written by the current test.
        std::filesystem::remove(DataFolder::Path() + "/PlayerData.json");
    }

    void Start(bool inFirstStart)
    {
        PlayerData::CurrentData.FirstStart = inFirstStart;
        // A known identifier lets a test tell one that was kept from one that was newly made.
        PlayerData::CurrentData.FakeGUID = "0123456789abcdef0123456789abcdef";
        SplashScene::Build(TheScene());
        Frame();
    }

    bool IsOpen(const std::string& inPanel)
    {
        // Asks the engine for the scene because the flow may have moved on to another one; a panel
        // that is not there counts as closed.
        GameObject* object = Engine::ActiveScene()->Find(PANELS + inPanel);
        return object != nullptr && object->GetComponent<UIPanel>()->Opened();
    }

    void Next(const std::string& inPanel)
    {
        TapOn(PANELS + inPanel + "/Button");
        RunFor(0.6f);
    }

    void Answer(bool inConfirm)
    {
        TapOn(CARD + (inConfirm ? "/Confirm" : "/Return"));
        // Outlasts the popup's closing of half a second, so a popup asked for afterwards is not
        // dropped.
        RunFor(0.8f);
    }

    // To the participant-ID question of the third panel.
    void WalkToTheQuestion()
    {
        Start(true);
        RunFor(0.5f);
        Next("Welcome");
        Next("Tasks");
        Next("YourData");
    }

    void TypeParticipantID(const std::string& inID)
    {
        // The tap puts the field in focus, so that the injected text has somewhere to go.
        TapOn(PANELS + "ParticipantID/Content/Card/Field");
        Input::InjectText(inID);
        Frame();
    }

    bool ReachesTheMenu()
    {
        // The cap of 300 frames turns a flow that got stuck into a false result instead of an
        // endless loop.
        for (int frame = 0; frame < 300 && Engine::ActiveScene()->Name() != "Menu"; ++frame)
        {
            Frame();
        }
        return Engine::ActiveScene()->Name() == "Menu";
    }

    // Gives an empty string when the file does not exist, so a search in it simply finds nothing.
    static std::string StoredProfile()
    {
        std::ifstream file(DataFolder::Path() + "/PlayerData.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(SplashFlowTest, ALaterStartGoesStraightToTheMenuWithTheSameIdentifier)
{
    Start(false);
    EXPECT_TRUE(LoadingManager::IsLoading());
    EXPECT_FALSE(PopupManager::IsActive());
    ASSERT_TRUE(ReachesTheMenu());
    EXPECT_EQ(PlayerData::CurrentData.FakeGUID, "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(PlayerData::CurrentData.FirstStart);
}

TEST_F(SplashFlowTest, AFirstStartSavesANewIdentifierInItsFirstFrameAndKeepsTheFlag)
{
    Start(true);
    const std::string guid = PlayerData::CurrentData.FakeGUID;
    EXPECT_NE(guid, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(guid.size(), 32u);
    EXPECT_NE(StoredProfile().find(guid), std::string::npos);
    // The flag stays set until the participant-ID question is settled, either by confirming an
    // entry or by declining.
    EXPECT_TRUE(PlayerData::CurrentData.FirstStart);
    EXPECT_FALSE(LoadingManager::IsLoading());
    RunFor(0.5f);
    EXPECT_TRUE(IsOpen("Welcome"));
}

TEST_F(SplashFlowTest, TheParticipantIDIsEnteredCheckedAndTheMenuReached)
{
    WalkToTheQuestion();
    EXPECT_EQ(TextOf(CARD + "/Title"), "Do you have a participant ID?");
    EXPECT_EQ(TextOf(CARD + "/Confirm/Label"), "Yes");
    EXPECT_EQ(TextOf(CARD + "/Return/Label"), "No");
    Answer(true);
    EXPECT_TRUE(IsOpen("ParticipantID"));
    EXPECT_FALSE(IsOpen("YourData"));

    TypeParticipantID("AB12");
    Next("ParticipantID");
    // The entry is stored before the player confirms it; only the confirmation clears FirstStart.
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, "AB12");
    EXPECT_EQ(TextOf(CARD + "/Title"), "Is this participant ID correct?");
    EXPECT_EQ(TextOf(CARD + "/Description"), "Participant ID: AB12");
    EXPECT_EQ(TextOf(CARD + "/Confirm/Label"), "Confirm");
    EXPECT_TRUE(PlayerData::CurrentData.FirstStart);
    Answer(true);
    EXPECT_FALSE(PlayerData::CurrentData.FirstStart);
    ASSERT_TRUE(ReachesTheMenu());
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, "AB12");
}

TEST_F(SplashFlowTest, ReturningFromTheCheckLeavesTheEntryToBeChanged)
{
    WalkToTheQuestion();
    Answer(true);
    TypeParticipantID("AB13");
    Next("ParticipantID");
    Answer(false);
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_TRUE(IsOpen("ParticipantID"));
    EXPECT_TRUE(PlayerData::CurrentData.FirstStart);
    EXPECT_FALSE(LoadingManager::IsLoading());

    // Corrected and checked again.
    TapOn(PANELS + "ParticipantID/Content/Card/Field");
    // The field still holds "AB13": the backspace leaves "AB1" and the typed "2" makes it "AB12".
    Input::InjectKey(SDLK_BACKSPACE);
    Input::InjectText("2");
    Frame();
    Next("ParticipantID");
    EXPECT_EQ(TextOf(CARD + "/Description"), "Participant ID: AB12");
}

TEST_F(SplashFlowTest, DecliningTheQuestionGoesOnWithoutAnID)
{
    WalkToTheQuestion();
    Answer(false);
    EXPECT_FALSE(PlayerData::CurrentData.FirstStart);
    ASSERT_TRUE(ReachesTheMenu());
    // "nil" is what the profile holds when no ID was given.
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, "nil");
}

TEST_F(SplashFlowTest, TheCheckNamesTheIDAfterTheLocalizedLabel)
{
    for (const eLanguage language :
         {eLanguage::English, eLanguage::Chinese, eLanguage::Malay, eLanguage::Tamil})
    {
        SCOPED_TRACE(static_cast<int>(language));
        PlayerData::CurrentData.DisplayLanguage = language;
        // Read after the language is set, since the lookup follows the current language. In
        // English the label is "Participant ID", so the description must read "Participant ID:
        // AB12".
        const std::string label =
            AssetStore::Find<SimpleLocalizedText>("Popup_ParticipantIDLabel")->GetLocalizedString();
        // Each language gets a fresh scene, so the splash objects of the round before cannot be
        // found by path.
        Engine::SwitchScene(std::make_unique<Scene>("Test"));
        UIBuilder::CreateCanvas(TheScene(), "Canvas");
        Start(true);
        // Written straight into the profile, which spares the walk through the remaining panels.
        PlayerData::CurrentData.ParticipantID = "AB12";
        TapOn(PANELS + "Welcome/Button");
        RunFor(0.6f);
        // The check straight from the manager, as the entry panel's button calls it.
        TheScene().Find("Splash")->GetComponent<SplashManager>()->PromptVerifyParticipantID();
        EXPECT_EQ(TextOf(CARD + "/Description"), label + ": AB12");
        // Closes the check without accepting it, so the popup is free for the next language.
        Answer(false);
    }
}
} // namespace

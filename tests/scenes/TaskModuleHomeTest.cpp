// A task that exists only in the tests joins Home, the navigation, the start, the score panel and the upload
// by one registration.
#include "MenuFixture.h"
#include "recognition/RecognitionTask.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "game/common/Constants.h"
#include "game/profile/DataManager.h"
#include "game/research/RecordTypes.h"
#include "game/screens/GameModeSelectorButton.h"
#include "scenes/menu/MenuNavigation.h"
#include "scenes/menu/TaskModules.h"

#include <algorithm>
#include <string>

namespace
{
const std::string HOME = "Menu/Panels/Home/Content/";

// Brings up the menu with one more task registered, the RecognitionTask written for the tests, and
// checks that the rest of the game treats it like the tasks it ships with.
class TaskModuleHomeTest : public MenuTest
{
protected:
    void SetUp() override
    {
        // Before the game starts, as a shipped task's line in the list would be.
        TaskModules::Register(RecognitionTask::Module());
        MenuTest::SetUp();
        // The counter is static and keeps its value from test to test, so it is set back once the
        // menu is up. The tests can then expect exact numbers of rounds.
        RecognitionTask::RoundsStarted = 0;
    }

    MenuNavigation& Navigation() { return *Object("Menu")->GetComponent<MenuNavigation>(); }

    GameModeSelectorButton& Mode(const std::string& inName)
    {
        return *Object(HOME + inName)->GetComponent<GameModeSelectorButton>();
    }

    // From Home, its round finished by "Finish": the score panel is open over its panel.
    void PlayOneRound()
    {
        // Invokes the play event directly, so no tap is needed to focus the button first.
        Mode("Recognition").OnPlay().Invoke();
        RunFor(1.0f);
        TapOn("Menu/Panels/Recognition/Content/Finish");
        RunFor(1.5f);
        // A failed assertion leaves only this helper, not the test that called it, whose own
        // expectations still run.
        ASSERT_TRUE(IsOpen("Score"));
    }
};

TEST_F(TaskModuleHomeTest, TheRegisteredTaskHasItsButtonOnHomeAfterTheTwoTasks)
{
    ASSERT_NE(Object(HOME + "Recognition"), nullptr);
    EXPECT_NE(Object(HOME + "MemoryList"), nullptr);
    EXPECT_NE(Object(HOME + "CardMatching"), nullptr);
    // A task registered later stands after the earlier ones, so the new one must be the last in
    // the list.
    EXPECT_EQ(TaskModules::All().back().Name, "Recognition");
    const auto& types = RecordTypes::All();
    // The same registration must also have added the task's record type, which is recognised by
    // its table name.
    EXPECT_TRUE(std::any_of(types.begin(), types.end(),
                            [](const RecordType& inType)
                            { return inType.Table == RecognitionRecord::TABLE; }));
}

TEST_F(TaskModuleHomeTest, ItsAssetTypeIsKnownWhenTheAssetFilesLoad)
{
    // The text can only become an asset if the module made the RecognitionSettings type known. Its
    // id, "Default", is the key for the lookup below, and the 12 must come back unchanged.
    AssetStore::LoadText("recognition.json", R"({"RecognitionSettings": [{"id": "Default", "WordCount": 12}]})");
    const auto* settings = AssetStore::Find<RecognitionTask::Settings>("Default");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->WordCount, 12);
}

TEST_F(TaskModuleHomeTest, ItsButtonJoinsTheFocusGroupAndStartsItsPanel)
{
    // Both buttons are focused in turn and neither is defocused by hand, so the first can only
    // lose its focus through a group that includes the new button.
    Mode("MemoryList").Focus();
    Mode("Recognition").Focus();
    EXPECT_FALSE(Mode("MemoryList").Focused());
    Mode("Recognition").OnPlay().Invoke();
    RunFor(1.0f);
    EXPECT_TRUE(IsOpen("Recognition"));
    EXPECT_FALSE(IsOpen("Home"));
    EXPECT_FALSE(Object("Menu/BottomBar")->ActiveSelf());
    EXPECT_EQ(RecognitionTask::RoundsStarted, 1);
    EXPECT_EQ(Navigation().TaskPanel("Recognition"), PanelOf("Recognition"));
    Navigation().ReturnHome();
    RunFor(1.0f);
    EXPECT_TRUE(IsOpen("Home"));
    EXPECT_FALSE(Mode("Recognition").Focused());
}

TEST_F(TaskModuleHomeTest, ItsRoundSavesARecordAndTheScorePanelsContinueStartsItsNextRoundOnly)
{
    // These count the rounds of the other two tasks. Both must stay at 0, which shows that
    // Continue starts only the task whose round has just ended.
    int memoryListRounds = 0;
    int matchingRounds = 0;
    Navigation().OnTaskPlay(Constants::TASK_MEMORYLIST).AddListener([&] { ++memoryListRounds; });
    Navigation().OnTaskPlay(Constants::TASK_MATCHING).AddListener([&] { ++matchingRounds; });
    PlayOneRound();
    const auto records = DataManager::GetObjectsFromJSON<RecognitionRecord>(RecognitionRecord::FILE_NAME);
    // The result may hold no value or an empty list, and back() needs at least one record, so both
    // are asserted first. Only the last record is checked, so older ones in the file do no harm.
    ASSERT_TRUE(records.has_value());
    ASSERT_FALSE(records->empty());
    EXPECT_EQ(records->back().WordsRecognised, 1);

    TapOn("Menu/Panels/Score/Card/Continue");
    RunFor(1.0f);
    EXPECT_FALSE(IsOpen("Score"));
    EXPECT_TRUE(IsOpen("Recognition"));
    // One round comes from PlayOneRound() and one from Continue.
    EXPECT_EQ(RecognitionTask::RoundsStarted, 2);
    EXPECT_EQ(memoryListRounds, 0);
    EXPECT_EQ(matchingRounds, 0);
}

TEST_F(TaskModuleHomeTest, HomeOnTheScorePanelLeavesItsPanelAsItsReturnButtonDoes)
{
    PlayOneRound();
    TapOn("Menu/Panels/Score/Card/Home");
    RunFor(1.0f);
    EXPECT_FALSE(IsOpen("Score"));
    // The task's panel lies under the score panel, so Home has to close both.
    EXPECT_FALSE(IsOpen("Recognition"));
    EXPECT_TRUE(IsOpen("Home"));
    // Still the single round of PlayOneRound(): going Home, unlike Continue, must not start
    // another.
    EXPECT_EQ(RecognitionTask::RoundsStarted, 1);
}
} // namespace

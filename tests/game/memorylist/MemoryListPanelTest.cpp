/*
 * Drives the memory list through the menu's scene objects and checks its flow: which stage is
 * open, where the pause, back, home and continue buttons lead, what the score shows and sounds,
 * and whether a packet is kept. SetUp has already started a list and dismissed its tutorial, so a
 * test begins among the words and uses RunFor(20.0f) to reach the answers. Button presses go
 * straight to OnClick, while the back key is injected as input and needs a frame to be noticed.
 * Scene objects are looked up by path, so renaming one in the menu breaks the tests that name it.
 */
#include "tests/scenes/MenuFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/common/Constants.h"
#include "game/memorylist/MemoryListManager.h"
#include "game/memorylist/Option.h"
#include "game/memorylist/OptionSpawner.h"
#include "game/memorylist/ResponseConfirmButton.h"
#include "game/research/PacketData.h"
#include "game/screens/PopupManager.h"
#include "game/taskassets/DisplaySettings.h"
#include "scenes/menu/MenuNavigation.h"

namespace
{
// The memory list in the menu scene, wired as the player meets it.
class MemoryListPanelTest : public MenuTest
{
protected:
    static constexpr const char* PANEL = "Menu/Panels/MemoryList";

    void SetUp() override
    {
        MenuTest::SetUp();
        AssetStore::Get<DisplaySettings>("DisplaySettings").Cheats = false;
        // Clears the records an earlier test may have left, since the tests below count exactly
        // one packet or none. Removing a file that is not there is no error.
        std::filesystem::remove(DataFolder::Path() + "/MemoryListPacketData.json");
        TheScene().Find("Menu")->GetComponent<MenuNavigation>()->PlayTask(Constants::TASK_MEMORYLIST);
        RunFor(1.0f);
        for (GameObject* message : Object("Notifications/Container")->Children())
        {
            // Messages without a Got It child are passed over. Finding none is not reported here;
            // the tests notice it when the word stage is not open.
            if (GameObject* gotIt = message->ActiveSelf() ? message->FindChild("Got It") : nullptr)
            {
                gotIt->GetComponent<Button>()->OnClick.Invoke();
            }
        }
        // Gives the press one frame to take effect before the test body looks at the stages.
        Frame();
    }

    void Click(const std::string& inPath) { Object(inPath)->GetComponent<Button>()->OnClick.Invoke(); }
    // Reads the panel's own opened state; inStage is the path below PANEL, such as "Word Stage".
    bool StageOpen(const std::string& inStage)
    {
        return Object(std::string(PANEL) + "/" + inStage)->GetComponent<UIPanel>()->Opened();
    }
    MemoryListManager* Manager()
    {
        return Object(std::string(PANEL) + "/Task")->GetComponent<MemoryListManager>();
    }
    // Asks the spawner anew on each call, so a test can also see that the options are gone after
    // leaving.
    std::vector<Option*> Options()
    {
        return Object(std::string(PANEL) + "/Task")->GetComponent<OptionSpawner>()->ResponseOptions();
    }
};

TEST_F(MemoryListPanelTest, TheStagesFollowTheRoundAndTheScoreLeadsToTheNextList)
{
    EXPECT_FALSE(Object("Menu/BottomBar")->ActiveSelf());
    EXPECT_TRUE(StageOpen("Word Stage"));
    EXPECT_FALSE(StageOpen("Answer Stage"));
    RunFor(20.0f);
    EXPECT_TRUE(StageOpen("Answer Stage"));
    EXPECT_FALSE(StageOpen("Word Stage"));
    EXPECT_TRUE(Object(std::string(PANEL) + "/Answer Stage/Done")->GetComponent<Button>()->Interactable());
    // Kept only to be compared by address with the pool of the following list.
    const WordPool* first = Manager()->CurrentWordPool();

    Click(std::string(PANEL) + "/Answer Stage/Done");
    RunFor(2.5f);
    EXPECT_TRUE(IsOpen("Score"));
    // The file was removed in SetUp, so this one packet belongs to the list just finished.
    EXPECT_EQ(PacketData::GetUnsentMemoryListPackets(false).size(), 1u);
    RunFor(1.0f);
    Click("Menu/Panels/Score/Card/Continue");
    RunFor(1.0f);
    EXPECT_FALSE(IsOpen("Score"));
    // The next list's tutorial, then its words.
    for (GameObject* message : Object("Notifications/Container")->Children())
    {
        if (GameObject* gotIt = message->ActiveSelf() ? message->FindChild("Got It") : nullptr)
        {
            gotIt->GetComponent<Button>()->OnClick.Invoke();
        }
    }
    Frame();
    EXPECT_NE(Manager()->CurrentWordPool(), first);
    EXPECT_TRUE(StageOpen("Word Stage"));
    EXPECT_FALSE(StageOpen("Answer Stage"));
}

TEST_F(MemoryListPanelTest, PauseHoldsTheGameUntilResume)
{
    Click(std::string(PANEL) + "/Pause");
    // No frame runs between the click and this check, so the time scale and the Paused panel have
    // to change within the click itself.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Object("Menu/Paused")->GetComponent<UIPanel>()->Opened());
    Click("Menu/Paused/Card/Resume");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Object("Menu/Paused")->GetComponent<UIPanel>()->Opened());
}

TEST_F(MemoryListPanelTest, BackAsksFirstThenLeavesForHomeWithoutAScore)
{
    RunFor(20.0f);
    // Pausing first means the task is left with time stopped; the check for a time scale of 1
    // further down shows that leaving sets it running again.
    Click(std::string(PANEL) + "/Pause");
    Click(std::string(PANEL) + "/Back");
    EXPECT_TRUE(PopupManager::IsActive());
    Click("Popup/Popup Canvas/Panel/Content/Card/Confirm");
    RunFor(1.0f);
    EXPECT_TRUE(IsOpen("Home"));
    EXPECT_FALSE(IsOpen("MemoryList"));
    EXPECT_TRUE(Object("Menu/BottomBar")->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Options().empty());
    // Longer than the 3.5 seconds after which other tests find the score open, so a score still
    // pending from the abandoned list would have appeared by now.
    RunFor(5.0f);
    EXPECT_FALSE(IsOpen("Score"));
    EXPECT_TRUE(PacketData::GetUnsentMemoryListPackets(false).empty());
}

// Before, the only way out after a list was to start the next one and abandon it.
TEST_F(MemoryListPanelTest, HomeOnTheScoreLeavesTheTaskWithoutStartingTheNextList)
{
    RunFor(20.0f);
    Click(std::string(PANEL) + "/Answer Stage/Done");
    RunFor(3.5f);
    ASSERT_TRUE(IsOpen("Score"));
    // Unlike Back during a list, Home on the score leaves without a question, as the list is
    // already finished.
    EXPECT_FALSE(PopupManager::IsActive());
    Click("Menu/Panels/Score/Card/Home");
    RunFor(1.0f);
    EXPECT_FALSE(IsOpen("Score"));
    EXPECT_TRUE(IsOpen("Home"));
    EXPECT_FALSE(IsOpen("MemoryList"));
    EXPECT_TRUE(Object("Menu/BottomBar")->ActiveSelf());
    EXPECT_FALSE(PopupManager::IsActive());
    // No next list's tutorial waits.
    for (GameObject* message : Object("Notifications/Container")->Children())
    {
        EXPECT_FALSE(message->ActiveSelf() && message->FindChild("Got It") != nullptr);
    }
    // The finished list keeps its packet: leaving from the score neither drops it nor adds a
    // second one.
    EXPECT_EQ(PacketData::GetUnsentMemoryListPackets(false).size(), 1u);
}

TEST_F(MemoryListPanelTest, TheScoreHeadlineAndFiguresFitTheAnswer)
{
    RunFor(20.0f);
    // Nothing picked: no word found, so no praise.
    Click(std::string(PANEL) + "/Answer Stage/Done");
    RunFor(3.5f);
    ASSERT_TRUE(IsOpen("Score"));
    EXPECT_EQ(TextOf("Menu/Panels/Score/Title"), "Keep practising!");
    // The total is counted from the options instead of being written as a number, so the check
    // follows the size of the list: with 13 shown words the text must read "0 / 13".
    int shown = 0;
    for (Option* option : Options())
    {
        shown += option->IsCorrect() ? 1 : 0;
    }
    EXPECT_EQ(TextOf("Menu/Panels/Score/Card/Stat1/Value"), "0 / " + std::to_string(shown));
    EXPECT_EQ(TextOf("Menu/Panels/Score/Card/Stat2/Value"), "0");
    EXPECT_EQ(TextOf("Menu/Panels/Score/Card/Stat1/Caption"), "Words found");
}
// A list well remembered chimes as the score opens; a weak one sounds its soft falling tone instead.
TEST_F(MemoryListPanelTest, TheScoreChimesForAGoodListAndSoundsItsFallingToneForAWeakOne)
{
    // The sounds play into a mixer of the test's own, cleared however the test ends.
    struct Output
    {
        AudioMixer Mixer{48000, 2};
        // The destructor body runs before Mixer is destroyed, so the output is detached while the
        // mixer still exists, also when an ASSERT leaves the test early.
        Output() { AudioSource::SetOutput(&Mixer); }
        ~Output() { AudioSource::ClearOutput(); }
    } output;
    for (const bool pickEveryShownWord : {true, false})
    {
        SCOPED_TRACE(pickEveryShownWord ? "every shown word" : "nothing");
        // SetUp leaves the first pass in the word stage. The second pass starts on the score of
        // the first, so it must continue and dismiss the next tutorial to get there.
        if (!StageOpen("Word Stage"))
        {
            Click("Menu/Panels/Score/Card/Continue");
            RunFor(1.0f);
            for (GameObject* message : Object("Notifications/Container")->Children())
            {
                if (GameObject* gotIt = message->ActiveSelf() ? message->FindChild("Got It") : nullptr)
                {
                    gotIt->GetComponent<Button>()->OnClick.Invoke();
                }
            }
        }
        RunFor(20.0f);
        ASSERT_TRUE(StageOpen("Answer Stage"));
        for (Option* option : Options())
        {
            // Select receives the wanted state, so one loop serves both passes: every shown word
            // in the first, nothing in the second.
            option->Select(pickEveryShownWord && option->IsCorrect());
        }
        AudioSource* right = Object(std::string(PANEL) + "/Right Sound")->GetComponent<AudioSource>();
        AudioSource* wrong = Object(std::string(PANEL) + "/Wrong Sound")->GetComponent<AudioSource>();
        // Nothing renders the mixer here, so the last list's sound would still count as playing.
        right->Stop();
        wrong->Stop();
        Click(std::string(PANEL) + "/Answer Stage/Done");
        bool rightPlayed = false;
        bool wrongPlayed = false;
        // Looks after every single frame and remembers what it saw, so a sound counts whenever
        // within these frames it starts.
        for (int frame = 0; frame < 240; ++frame)
        {
            Frame();
            rightPlayed = rightPlayed || right->IsPlaying();
            wrongPlayed = wrongPlayed || wrong->IsPlaying();
        }
        ASSERT_TRUE(IsOpen("Score"));
        // Exactly one of the two may sound: the first pass expects right without wrong, the second
        // wrong without right.
        EXPECT_EQ(rightPlayed, pickEveryShownWord);
        EXPECT_EQ(wrongPlayed, !pickEveryShownWord);
    }
}

// The tutorial shows before every list; the back key behind it goes Home at once and starts no list.
TEST_F(MemoryListPanelTest, TheBackKeyBehindTheTutorialGoesHomeAndInTheTaskAsksFirst)
{
    // Finishes one list and continues, which brings up the tutorial of the next with the panel
    // already open behind it.
    RunFor(20.0f);
    Click(std::string(PANEL) + "/Answer Stage/Done");
    RunFor(3.5f);
    Click("Menu/Panels/Score/Card/Continue");
    RunFor(1.0f);
    ASSERT_TRUE(IsOpen("MemoryList"));
    // SDLK_AC_BACK is the key code SDL reports for the Android back button.
    Input::InjectKey(SDLK_AC_BACK);
    RunFor(1.0f);
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_TRUE(IsOpen("Home"));
    EXPECT_FALSE(IsOpen("MemoryList"));
    for (GameObject* message : Object("Notifications/Container")->Children())
    {
        EXPECT_FALSE(message->ActiveSelf() && message->FindChild("Got It") != nullptr);
    }
    // Gives a list that was wrongly left waiting the time to start, before checking that Home
    // stays open and no options exist.
    RunFor(5.0f);
    EXPECT_TRUE(IsOpen("Home"));
    EXPECT_TRUE(Options().empty());

    // In the task itself the key asks, as the return button does.
    TheScene().Find("Menu")->GetComponent<MenuNavigation>()->PlayTask(Constants::TASK_MEMORYLIST);
    RunFor(1.0f);
    for (GameObject* message : Object("Notifications/Container")->Children())
    {
        if (GameObject* gotIt = message->ActiveSelf() ? message->FindChild("Got It") : nullptr)
        {
            gotIt->GetComponent<Button>()->OnClick.Invoke();
        }
    }
    // The tutorial is dismissed and a second of the list has passed, so this time the key arrives
    // during the task.
    RunFor(1.0f);
    Input::InjectKey(SDLK_AC_BACK);
    Frame();
    EXPECT_TRUE(PopupManager::IsActive());
    EXPECT_TRUE(IsOpen("MemoryList"));
}
} // namespace

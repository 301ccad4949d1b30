/*
 * Plays the menu scene with simulated taps, keys and time, then checks which panels are open,
 * which mode button holds the focus and what the labels read. Objects are reached by their path in
 * the scene, so renaming an object or moving it under another parent breaks the tests that name
 * it. Taps, frames and waits come from the MenuTest fixture: an expectation right after a call
 * demands an immediate effect, while one after RunFor() allows an animation to end first.
 */
#include "MenuFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/common/Constants.h"
#include "game/common/DelayUtils.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/profile/PlayerData.h"
#include "game/screens/GameModeSelectorButton.h"
#include "game/screens/PopupManager.h"
#include "scenes/menu/MenuNavigation.h"

#include <array>
#include <string>

namespace
{
// Each name serves twice, as the last part of a BottomBar path and as the name given to IsOpen(),
// so a tab and its panel must go by the same name.
const std::array<const char*, 4> MAIN_PANELS{"Home", "Profile", "Statistics", "Settings"};
const std::string HOME = "Menu/Panels/Home/Content/";
const std::string MEMORY_LIST = HOME + "MemoryList";
const std::string MATCHING = HOME + "CardMatching";
const std::string POPUP_TITLE = "Popup/Popup Canvas/Panel/Content/Card/Title";

class MenuNavigationTest : public MenuTest
{
protected:
    // Dereferences without a null check, so the path must name an object that carries the
    // component.
    GameModeSelectorButton& Mode(const std::string& inPath)
    {
        return *Object(inPath)->GetComponent<GameModeSelectorButton>();
    }
    // The state comes from the Animator on the button's Ring child, not from the button itself.
    std::string RingState(const std::string& inPath)
    {
        return Object(inPath + "/Ring")->GetComponent<Animator>()->CurrentStateName();
    }
    MenuNavigation& Navigation() { return *Object("Menu")->GetComponent<MenuNavigation>(); }
    // The frame after the injected key gives the menu the chance to react before the caller's next
    // expectation.
    void Back()
    {
        Input::InjectKey(SDLK_ESCAPE);
        Frame();
    }
};

TEST_F(MenuNavigationTest, OpensOnHomeAlone)
{
    EXPECT_TRUE(IsOpen("Home"));
    for (const char* name : {"Profile", "Statistics", "Settings", "MemoryList", "Matching", "Score"})
    {
        EXPECT_FALSE(IsOpen(name)) << name;
    }
}

TEST_F(MenuNavigationTest, EachBottomBarTabShowsItsPanelAsTheOnlyOne)
{
    for (const char* tab : MAIN_PANELS)
    {
        TapOn(std::string("Menu/BottomBar/") + tab);
        RunFor(0.5f);
        for (const char* panel : MAIN_PANELS)
        {
            // One side is made a std::string so that the texts are compared, not two pointers.
            // With the tab "Profile" only the panel "Profile" may be open, which catches both a
            // panel that stays shut and one left open.
            EXPECT_EQ(IsOpen(panel), std::string(panel) == tab) << "tab " << tab << ", panel " << panel;
        }
    }
}

TEST_F(MenuNavigationTest, AModeButtonFocusesOnTheFirstTapAndPlaysOnTheSecond)
{
    int played = 0;
    // Counting the plays tells the two taps apart: 0 after the tap that focuses, 1 after the tap
    // that plays.
    Navigation().OnTaskPlay(Constants::TASK_MEMORYLIST).AddListener([&played] { ++played; });
    TapOn(MEMORY_LIST);
    EXPECT_TRUE(Mode(MEMORY_LIST).Focused());
    EXPECT_EQ(TextOf(MEMORY_LIST + "/Label"), "Play");
    EXPECT_EQ(RingState(MEMORY_LIST), "Loop");
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(IsOpen("Home"));
    RunFor(1.0f);

    TapOn(MEMORY_LIST);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(IsOpen("MemoryList"));
    EXPECT_FALSE(IsOpen("Home"));
    EXPECT_FALSE(Object("Menu/BottomBar")->ActiveSelf());

    // No frame runs before the checks, so ReturnHome() itself must open Home, bring back the
    // bottom bar and defocus the button.
    Navigation().ReturnHome();
    EXPECT_TRUE(IsOpen("Home"));
    EXPECT_TRUE(Object("Menu/BottomBar")->ActiveSelf());
    EXPECT_FALSE(Mode(MEMORY_LIST).Focused());
    EXPECT_EQ(TextOf(MEMORY_LIST + "/Label"), "Memory list");
}

TEST_F(MenuNavigationTest, FocusingOneModeDefocusesTheOther)
{
    TapOn(MEMORY_LIST);
    // Another text shown in between: defocusing still returns to the button's own.
    Object(MEMORY_LIST + "/Label")
        ->GetComponent<SimpleLocalizedTextDisplay>()
        ->SetDisplayedText(AssetStore::Find<SimpleLocalizedText>("Home_Exit"));
    // Nothing here calls Defocus(): the tap on the other button has to bring it about.
    TapOn(MATCHING);
    EXPECT_TRUE(Mode(MATCHING).Focused());
    EXPECT_FALSE(Mode(MEMORY_LIST).Focused());
    EXPECT_EQ(TextOf(MEMORY_LIST + "/Label"), "Memory list");
    EXPECT_EQ(RingState(MEMORY_LIST), "Idle");
    EXPECT_EQ(TextOf(MATCHING + "/Label"), "Play");
}

TEST_F(MenuNavigationTest, AFocusedButtonSlidesToItsPlaceAndBackFromWhereItStands)
{
    RectTransform& rect = *Object(MEMORY_LIST)->GetComponent<RectTransform>();
    // Copied by value, because rect refers to the live transform, whose position changes below.
    const glm::vec2 original = rect.AnchoredPosition;
    TapOn(MEMORY_LIST);
    RunFor(1.5f);
    const glm::vec2 focused = rect.AnchoredPosition;
    // Focusing moves the button towards lower y. The margin of 10 units demands a real slide: from
    // y = 0 it would have to end below -10.
    EXPECT_LT(focused.y, original.y - 10.0f);
    Mode(MEMORY_LIST).Defocus();
    // Three frames catch the way back in progress. The position must lie strictly between the two
    // ends, so the slide may neither jump to its place nor finish this early.
    Frame(3);
    const glm::vec2 halfway = rect.AnchoredPosition;
    EXPECT_GT(halfway.y, focused.y);
    EXPECT_LT(halfway.y, original.y);
    Mode(MEMORY_LIST).Focus();
    Frame();
    // One frame after focusing again the button must already be below the halfway point. A slide
    // restarted from the original place would begin above it.
    EXPECT_LT(rect.AnchoredPosition.y, halfway.y);
}

TEST_F(MenuNavigationTest, TheBackKeyAsksToExitOnlyOnHomeWithNothingFocused)
{
    TapOn(MEMORY_LIST);
    Back();
    EXPECT_FALSE(PopupManager::IsActive());

    // In a task the key asks to leave the round, as its return button does, never to exit the game.
    Mode(MEMORY_LIST).Defocus();
    // The panel is opened directly, without playing the task, and the button was defocused first,
    // so the open panel is what decides the next key press.
    Navigation().ShowOnly(Navigation().TaskPanel(Constants::TASK_MATCHING));
    RunFor(0.5f);
    Back();
    EXPECT_TRUE(PopupManager::IsActive());
    EXPECT_EQ(TextOf(POPUP_TITLE), "Leave this round?");
    TapOn("Popup/Popup Canvas/Panel/Content/Card/Return");
    // The question must be gone before the next Back(), because a popup that still shows would
    // keep its own title, as the end of this test checks.
    RunFor(0.6f);
    EXPECT_FALSE(PopupManager::IsActive());

    Navigation().ReturnHome();
    RunFor(0.5f);
    Back();
    EXPECT_TRUE(PopupManager::IsActive());
    EXPECT_EQ(TextOf(POPUP_TITLE), "Exit the game?");
    // A second press while it shows stacks nothing.
    PopupManager::PopupConfirmation("Other", "", nullptr, nullptr);
    Back();
    EXPECT_EQ(TextOf(POPUP_TITLE), "Exit the game?");
}

TEST_F(MenuNavigationTest, PauseStopsGameTimeButNotRealTime)
{
    bool gameTimeDelay = false;
    // The delay of 0.3 s starts before the pause. The waits while paused add up to 1.3 s, more
    // than four times its length, so it would have fired if it ran on real time.
    Object("Menu")->GetComponent<MenuNavigation>()->StartRoutine(
        DelayUtils::DelayedAction([&gameTimeDelay] { gameTimeDelay = true; }, 0.3f, false));
    Navigation().Pause();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    RunFor(0.3f);
    EXPECT_TRUE(Object("Menu/Paused")->GetComponent<UIPanel>()->Opened());
    // A popup closes on real time while paused.
    PopupManager::PopupConfirmation("Paused?", "", nullptr, nullptr);
    TapOn("Popup/Popup Canvas/Panel/Content/Card/Return");
    RunFor(1.0f);
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_FALSE(gameTimeDelay);

    TapOn("Menu/Paused/Card/Resume");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Object("Menu/Paused")->GetComponent<UIPanel>()->Opened());
    // At most 0.3 s of the delay is left after resuming, so 0.5 s is enough for it to fire.
    RunFor(0.5f);
    EXPECT_TRUE(gameTimeDelay);
}

TEST_F(MenuNavigationTest, ADisplayLanguageChangeRefreshesEveryPanelAtOnce)
{
    // Each row pairs a label with the id of the text it must show. Panels that are closed are
    // listed too, as are labels outside the Menu object, so the change has to reach more than what
    // is on screen.
    const struct
    {
        const char* Path;
        const char* TextId;
    } labels[] = {
        {"Menu/Panels/Home/Title", "Home_ChooseTask"},
        {"Menu/Panels/Home/Content/MemoryList/Label", "Home_MemoryList"},
        {"Menu/Panels/Home/Content/Exit/Label", "Home_Exit"},
        {"Menu/Panels/Profile/Title", "Profile_Title"},
        {"Menu/Panels/Statistics/Title", "Statistics_Title"},
        {"Menu/Panels/Settings/Title", "Settings_Title"},
        {"Menu/Panels/MemoryList/Title", "MemoryList_WatchTitle"},
        {"Menu/Panels/Matching/Title", "Matching_Prepare"},
        {"Menu/Panels/Score/Title", "Score_Title"},
        {"Menu/BottomBar/Settings/Label", "Menu_Settings"},
        {"Menu/Paused/Card/Title", "MemoryList_Paused"},
        {"Loading/Loading Canvas/Text", "Splash_Loading"},
        {"Popup/Popup Canvas/Panel/Content/Card/Confirm/Label", "Popup_Confirm"},
    };
    // English comes last, so the test ends in the language in which the other tests here write
    // their expected texts.
    for (const eLanguage language :
         {eLanguage::Tamil, eLanguage::Chinese, eLanguage::Malay, eLanguage::English})
    {
        SCOPED_TRACE(static_cast<int>(language));
        // No frame in between: the change itself rewrites the labels.
        PlayerData::SetDisplayLanguage(language);
        for (const auto& label : labels)
        {
            // The expected text is looked up after the change, so this checks that the labels
            // follow the asset store, not how a translation is worded.
            EXPECT_EQ(TextOf(label.Path),
                      AssetStore::Find<SimpleLocalizedText>(label.TextId)->GetLocalizedString())
                << label.Path;
        }
    }
}
} // namespace

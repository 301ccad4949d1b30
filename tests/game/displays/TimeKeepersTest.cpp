/*
 * Checks the stopwatch, which counts up, and the countdown, which counts down and raises an event
 * at its end. Both tick on game time, so a time scale of 0 holds them, and both write their text
 * through a localized label. The fixture loads the game's assets and counts finished countdowns in
 * _finished, which the tests compare with CanTick and RemainingTime. The skip tests add the
 * scene's popup, which asks before the countdown is cut short and holds it meanwhile.
 */
#include "DisplayTestFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/displays/Countdown.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/Stopwatch.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/PopupManager.h"
#include "scenes/GameStartup.h"
#include "scenes/templates/PopupTemplate.h"
#include "tests/engine/render/FrameProbe.h"

#include <string>
#include <vector>

namespace
{
// Looks a text up in the asset store, so it may be called only after SetUp has loaded the assets.
const SimpleLocalizedText* Text(const std::string& inId)
{
    return &AssetStore::Get<SimpleLocalizedText>(inId);
}

// The stopwatch and the countdown with the game's texts, English first.
class TimeKeepersTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        GameStartup::Start(SOLVENNE_ASSET_DIR);
    }

    Stopwatch* MakeStopwatch(bool inPretty)
    {
        return DisplayBuilder::CreateStopwatch(Canvas(), "Stopwatch", Text("MemoryList_Seconds"), inPretty);
    }

    // Builds a countdown with the game's texts and counts each finish in _finished. The listener
    // captures the fixture and is registered first, ahead of those a test adds.
    Countdown* MakeCountdown()
    {
        Countdown* countdown = DisplayBuilder::CreateCountdown(
            Canvas(), "Countdown", Text("Matching_TimeRemaining"), Text("Matching_Skip"),
            Text("Popup_SkipCountdownTitle"), Text("Popup_SkipCountdownDescription"));
        countdown->OnCountdownFinished().AddPersistentListener([this] { ++_finished; });
        return countdown;
    }

    static std::string Shown(const TextDisplay* inDisplay) { return inDisplay->Text()->Text(); }

    int _finished = 0;
};

// Stopwatch

struct StopwatchCase
{
    // Pretty chooses minutes and seconds such as 1:05; otherwise the text has two decimals and the
    // localized unit.
    bool Pretty;
    float Seconds;
    eLanguage Language;
    const char* Text;
};

class StopwatchText : public TimeKeepersTest, public ::testing::WithParamInterface<StopwatchCase>
{
};

TEST_P(StopwatchText, ShowsSecondsWithTheUnitOrMinutesAndSeconds)
{
    const StopwatchCase& c = GetParam();
    PlayerData::SetDisplayLanguage(c.Language);
    // TextFor formats any given time, so the stopwatch is neither started nor stepped here.
    EXPECT_EQ(MakeStopwatch(c.Pretty)->TextFor(c.Seconds), c.Text);
}

// The plain form rounds, 12.345 to 12.35, while the pretty form cuts, so 65.9 seconds are 1:05 and
// not 1:06. The pretty form has no unit and stays the same in Tamil.
INSTANTIATE_TEST_SUITE_P(Cases, StopwatchText,
                         ::testing::Values(StopwatchCase{false, 2.5f, eLanguage::English, "2.50 s"},
                                           StopwatchCase{false, 0.0f, eLanguage::English, "0.00 s"},
                                           StopwatchCase{false, 12.345f, eLanguage::Chinese, "12.35 秒"},
                                           StopwatchCase{false, 2.5f, eLanguage::Malay, "2.50 saat"},
                                           StopwatchCase{false, 2.5f, eLanguage::Tamil, "2.50 வினாடி"},
                                           StopwatchCase{true, 65.9f, eLanguage::English, "1:05"},
                                           StopwatchCase{true, 5.0f, eLanguage::Tamil, "0:05"}));

TEST_F(TimeKeepersTest, AStopwatchShowsZeroAtOnceAndTicksOnGameTime)
{
    Stopwatch* stopwatch = MakeStopwatch(false);
    // The label is still empty after building; the zero appears with the first frame, before the
    // timer is started.
    EXPECT_EQ(Shown(stopwatch), "");
    Frame();
    EXPECT_EQ(Shown(stopwatch), "0.00 s");
    EXPECT_FALSE(stopwatch->CanTick());

    stopwatch->StartTimer();
    // 90 frames at a sixtieth of a second make 1.5 seconds. The 120 frames at scale 0 add nothing,
    // and the 30 at double speed add one second, for 2.5 in all.
    Frame(90);
    EXPECT_NEAR(stopwatch->TimeTicked(), 1.5f, 1e-4f);
    EXPECT_EQ(Shown(stopwatch), "1.50 s");
    Time::SetTimeScale(0.0f);
    Frame(120);
    EXPECT_NEAR(stopwatch->TimeTicked(), 1.5f, 1e-4f);
    Time::SetTimeScale(2.0f);
    Frame(30);
    EXPECT_NEAR(stopwatch->TimeTicked(), 2.5f, 1e-4f);
}

TEST_F(TimeKeepersTest, StoppingKeepsTheTimeOnShowStartingAgainBeginsAtZero)
{
    Stopwatch* stopwatch = MakeStopwatch(false);
    stopwatch->StartTimer();
    Frame(45);
    // StopTimer returns the time reached, 45 frames or 0.75 seconds, and leaves it on show.
    const float stopped = stopwatch->StopTimer();
    const std::string shown = Shown(stopwatch);
    Frame(30);
    EXPECT_EQ(stopwatch->TimeTicked(), stopped);
    EXPECT_EQ(Shown(stopwatch), shown);
    EXPECT_EQ(shown, "0.75 s");

    stopwatch->StartTimer();
    // The label goes back to zero inside StartTimer, with no frame in between.
    EXPECT_EQ(Shown(stopwatch), "0.00 s");
    Frame(6);
    EXPECT_NEAR(stopwatch->TimeTicked(), 0.1f, 1e-4f);
    // Starting a running stopwatch starts it from 0 again.
    stopwatch->StartTimer();
    EXPECT_EQ(stopwatch->TimeTicked(), 0.0f);
    EXPECT_TRUE(stopwatch->CanTick());

    Frame(6);
    // A reset differs from a start in that the stopwatch stands still afterwards.
    stopwatch->ResetTimer();
    EXPECT_FALSE(stopwatch->CanTick());
    EXPECT_EQ(Shown(stopwatch), "0.00 s");
}

// Countdown

TEST_F(TimeKeepersTest, ACountdownShowsWholeSecondsCutTowardZeroAndFinishesOnce)
{
    Countdown* countdown = MakeCountdown();
    Frame();
    countdown->StartCountdown(3.0f);
    // The whole 3 is on show only until the first tick: one frame later 2.98 seconds are left, and
    // cutting the fraction gives 2.
    EXPECT_EQ(Shown(countdown), "Cards turn over in 3");
    Frame();
    EXPECT_EQ(Shown(countdown), "Cards turn over in 2");
    // Past one second, and past two.
    Frame(60);
    EXPECT_EQ(Shown(countdown), "Cards turn over in 1");
    Frame(60);
    EXPECT_EQ(Shown(countdown), "Cards turn over in 0");
    EXPECT_EQ(_finished, 0);
    // Three seconds in all, give or take the frame that float sums land on.
    EXPECT_NEAR(StepUntil([&] { return _finished > 0; }, 100), 59, 1);
    EXPECT_EQ(_finished, 1);
    EXPECT_FALSE(countdown->CanTick());
    // The time left may end slightly below zero, as the last frame can overshoot. Cutting toward
    // zero still shows it as 0.
    EXPECT_LE(countdown->RemainingTime(), 0.0f);
    EXPECT_EQ(Shown(countdown), "Cards turn over in 0");
    // Two more seconds of frames must not raise the event again.
    Frame(120);
    EXPECT_EQ(_finished, 1);
}

TEST_F(TimeKeepersTest, AListenerThatStartsAgainFindsTheCountdownStoppedWithTheNewTimeShown)
{
    Countdown* countdown = MakeCountdown();
    // Added after the fixture's own listener, so _finished has already been counted when this one
    // runs.
    countdown->OnCountdownFinished().AddListener([countdown] { countdown->StartCountdown(5.0f); });
    // Shorter than one frame, so the countdown ends on the first one.
    countdown->StartCountdown(0.01f);
    Frame();
    EXPECT_EQ(_finished, 1);
    // The countdown ends up stopped although the listener called StartCountdown: the new time and
    // text stay, the ticking does not. To run again it must be started outside this event.
    EXPECT_FALSE(countdown->CanTick());
    EXPECT_EQ(countdown->RemainingTime(), 5.0f);
    EXPECT_EQ(Shown(countdown), "Cards turn over in 5");
}

TEST_F(TimeKeepersTest, SettingOrStoppingTheTimeRaisesNothing)
{
    Countdown* countdown = MakeCountdown();
    countdown->StartCountdown(2.0f);
    // Setting the time of a running countdown changes the time and text but leaves it running; 7.5
    // is shown as 7.
    countdown->SetRemainingTime(7.5f);
    EXPECT_TRUE(countdown->CanTick());
    EXPECT_EQ(Shown(countdown), "Cards turn over in 7");
    countdown->StopCountdown();
    // Reaching zero by a setter is not a finish: the event belongs to ticking and skipping.
    countdown->SetRemainingTime(0.0f);
    Frame(30);
    EXPECT_FALSE(countdown->CanTick());
    EXPECT_EQ(countdown->RemainingTime(), 0.0f);
    EXPECT_EQ(_finished, 0);
}

TEST_F(TimeKeepersTest, ACountdownHoldsWhileTheGameIsPaused)
{
    Countdown* countdown = MakeCountdown();
    countdown->StartCountdown(1.0f);
    Frame(30);
    const float left = countdown->RemainingTime();
    Time::SetTimeScale(0.0f);
    // Four seconds of frames, far more than the half second left, so a countdown on real time
    // would have ended here.
    Frame(240);
    EXPECT_EQ(countdown->RemainingTime(), left);
    EXPECT_EQ(_finished, 0);
    Time::SetTimeScale(1.0f);
    // 30 frames cover the half second left; one more allows for float sums that land just above
    // zero.
    Frame(31);
    EXPECT_EQ(_finished, 1);
}

TEST_F(TimeKeepersTest, TheLabelFollowsTheDisplayLanguageAlsoWhenStopped)
{
    Countdown* countdown = MakeCountdown();
    Frame();
    // Never started, so the texts below come from the language event and not from a tick. The 4.9
    // is cut to 4.
    countdown->SetRemainingTime(4.9f);
    const std::vector<std::pair<eLanguage, std::string>> languages = {
        {eLanguage::Chinese, "卡牌翻面倒计时：4"},
        {eLanguage::Malay, "Kad akan terbalik dalam 4"},
        {eLanguage::Tamil, "மீதமுள்ள நேரம்: 4"},
        {eLanguage::English, "Cards turn over in 4"}};
    for (const auto& [language, text] : languages)
    {
        PlayerData::SetDisplayLanguage(language);
        EXPECT_EQ(Shown(countdown), text);
    }
    // A countdown that is gone no longer listens.
    TheScene().Destroy(&countdown->GetGameObject());
    Frame();
    PlayerData::SetDisplayLanguage(eLanguage::Malay);
}

TEST_F(TimeKeepersTest, MissingReferencesAreReported)
{
    LogCapture log;
    // The object has no label, button or texts, so both components must report each missing
    // reference by the name in the list.
    GameObject* object = UIBuilder::CreateElement(Canvas(), "Bare");
    object->AddComponent<Stopwatch>();
    object->AddComponent<Countdown>()->StartCountdown(1.0f);
    for (const char* name :
         {"Text", "_secondText", "_timeRemainingText", "_skipButton", "_popupTitle", "_popupDescription"})
    {
        EXPECT_TRUE(log.Contains(eLogLevel::Error, std::string(name) + " is not assigned!")) << name;
    }
    // The countdown was started, so these frames also tick it without a label to write to.
    Frame(2);
}

// The skip button, with the scene's popup.
class CountdownSkipTest : public TimeKeepersTest
{
protected:
    void SetUp() override
    {
        TimeKeepersTest::SetUp();
        _countdown = MakeCountdown();
        // Taps go to the centre of the button on screen, so the countdown needs a real place and
        // size on the canvas.
        _countdown->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -200.0f},
                                                                         {1000.0f, 270.0f});
        PopupTemplate::Build(TheScene());
        // Runs the new objects once before a test taps on them.
        Frame();
    }

    void TearDown() override
    {
        // Lets a popup close, so that the process-wide flag is clear for the next test.
        Frame(90);
        TimeKeepersTest::TearDown();
    }

    // Taps the object at the given path. The assertion ends just this helper, not the test that
    // called it.
    void TapOn(const std::string& inPath)
    {
        GameObject* object = TheScene().Find(inPath);
        ASSERT_NE(object, nullptr) << inPath;
        Tap(CenterOf(object));
    }

    void TapSkip() { TapOn("Canvas/Countdown/Skip"); }

    // Reads a text from the popup card; the path exists because SetUp has built the popup.
    static std::string PopupText(const std::string& inPart)
    {
        return Engine::ActiveScene()
            ->Find("Popup/Popup Canvas/Panel/Content/Card/" + inPart)
            ->GetComponent<TextLabel>()
            ->Text();
    }

    static constexpr const char* CONFIRM = "Popup/Popup Canvas/Panel/Content/Card/Confirm";
    static constexpr const char* RETURN = "Popup/Popup Canvas/Panel/Content/Card/Return";

    Countdown* _countdown = nullptr;
};

// Before, the countdown ran on behind the question and could end while it was read.
TEST_F(CountdownSkipTest, AsksFirstAndHoldsTheCountdownWhileThePopupIsOpen)
{
    EXPECT_EQ(
        Shown(_countdown->GetGameObject().FindChild("Skip")->FindChild("Label")->GetComponent<TextDisplay>()),
        "Skip");
    _countdown->StartCountdown(5.0f);
    TapSkip();
    ASSERT_TRUE(PopupManager::IsActive());
    EXPECT_EQ(PopupText("Title"), "Skip the preparation?");
    EXPECT_EQ(PopupText("Description"),
              "The cards turn over at once, so you have less time to remember where the pictures are.");
    EXPECT_EQ(PopupText("Confirm/Label"), "Confirm");
    // Taken after the popup opened, because the tap itself may run frames in which the countdown
    // still ticks.
    const float left = _countdown->RemainingTime();
    Frame(30);
    EXPECT_EQ(_countdown->RemainingTime(), left);
    EXPECT_EQ(_finished, 0);

    TapOn(CONFIRM);
    EXPECT_EQ(_finished, 1);
    EXPECT_FALSE(_countdown->CanTick());
    // Confirming finishes the countdown at once but keeps the time that was left, so a skip can be
    // told from a countdown that ran out.
    EXPECT_GT(_countdown->RemainingTime(), 0.0f);
}

TEST_F(CountdownSkipTest, DecliningLeavesTheCountdownRunning)
{
    _countdown->StartCountdown(5.0f);
    TapSkip();
    TapOn(RETURN);
    // One second lets the popup close and the countdown tick on from where it was held.
    Frame(60);
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_EQ(_finished, 0);
    EXPECT_TRUE(_countdown->CanTick());
    EXPECT_LT(_countdown->RemainingTime(), 5.0f);
}

TEST_F(CountdownSkipTest, TheCountdownCannotRunOutBehindThePopup)
{
    _countdown->StartCountdown(0.5f);
    TapSkip();
    // 40 frames are more than the half second, or 30 frames, the countdown would have needed.
    Frame(40);
    EXPECT_EQ(_finished, 0);
    TapOn(CONFIRM);
    EXPECT_EQ(_finished, 1);
}

TEST_F(CountdownSkipTest, ASkipWhileAnotherPopupIsOpenIsDropped)
{
    // Opens an unrelated popup with no callbacks, so that the skip finds the popup in use.
    PopupManager::PopupConfirmation("Other", "", nullptr, nullptr);
    _countdown->StartCountdown(5.0f);
    // The open popup covers the button, so its click comes the way the button would send it.
    _countdown->GetGameObject().FindChild("Skip")->GetComponent<Button>()->OnClick.Invoke();
    EXPECT_EQ(PopupText("Title"), "Other");
    TapOn(CONFIRM);
    // Confirming the other popup must not count as an answer to the dropped skip question.
    EXPECT_EQ(_finished, 0);
    EXPECT_TRUE(_countdown->CanTick());
}

TEST_F(CountdownSkipTest, AnAnswerThatComesAfterTheCountdownIsGoneDoesNothing)
{
    _countdown->StartCountdown(5.0f);
    TapSkip();
    // The popup stays open and still has the answer callback of a countdown that no longer exists;
    // confirming must then neither finish nor touch it.
    TheScene().Destroy(&_countdown->GetGameObject());
    Frame();
    TapOn(CONFIRM);
    EXPECT_EQ(_finished, 0);
}

// Uses the plain fixture, which builds no popup, so there is nobody to ask and the tap finishes
// the countdown directly.
TEST_F(TimeKeepersTest, WithoutAPopupInTheSceneTheSkipIsImmediate)
{
    Countdown* countdown = MakeCountdown();
    countdown->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                    {1000.0f, 270.0f});
    countdown->StartCountdown(5.0f);
    Frame();
    Tap(CenterOf(countdown->GetGameObject().FindChild("Skip")));
    EXPECT_EQ(_finished, 1);
    EXPECT_FALSE(countdown->CanTick());
}
} // namespace

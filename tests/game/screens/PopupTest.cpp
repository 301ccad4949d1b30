/*
 * Asks for confirmation popups through the static PopupManager call, taps their controls by scene
 * path or by screen point, and then reads labels, panel state, animator alpha and the text that
 * the answer callbacks append to a log. One fixture builds the popup and runs a frame before a
 * test begins; the other starts without a manager, so that its tests decide when one appears,
 * doubles or goes away with its scene. A request made while another popup is shown or closing is
 * dropped, so a test that shows a second popup first lets the closing run out.
 */
#include "ScreensFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/PopupManager.h"
#include "game/screens/UIPanel.h"
#include "scenes/templates/PopupTemplate.h"

#include <memory>
#include <string>

namespace
{
// CONFIRM and RETURN are built from this string during static initialization, which follows the
// order of definition in a source file, so CARD has to stay above them.
const std::string CARD = "Popup/Popup Canvas/Panel/Content/Card";
const std::string CONFIRM = CARD + "/Confirm";
const std::string RETURN = CARD + "/Return";
const std::string DISMISS = "Popup/Popup Canvas/Panel/Content/Dismiss";

class PopupTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        PopupTemplate::Build(TheScene());
        // Gives the manager its start before a test asks for anything; the request that comes
        // before the start has its own test further down.
        Frame();
    }

    // A popup whose buttons write to the log.
    void Ask(const std::string& inTitle)
    {
        // The title is captured by copy because the actions run long after Ask has returned. The
        // trailing space separates entries, so confirming "First" leaves exactly "yes:First " in
        // the log.
        PopupManager::PopupConfirmation(
            inTitle, "Description of " + inTitle, [this, inTitle] { _log += "yes:" + inTitle + " "; },
            [this, inTitle] { _log += "no:" + inTitle + " "; });
    }

    // Dereferences without a check, so it may be called only while the popup template stands in
    // the scene.
    const UIPanel& Panel() { return *Object("Popup/Popup Canvas/Panel")->GetComponent<UIPanel>(); }
    // Long enough for the closing and the content's own fade.
    void LetItClose() { RunFor(1.0f); }

    // Collects the answers in the order they arrive; an empty string means that neither action has
    // run.
    std::string _log;
};

TEST_F(PopupTest, ShowsTheTextsAndTheDefaultButtonLabels)
{
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_FALSE(Panel().Opened());
    Ask("Leave?");
    EXPECT_TRUE(PopupManager::IsActive());
    EXPECT_TRUE(Panel().Opened());
    EXPECT_EQ(TextOf(CARD + "/Title"), "Leave?");
    EXPECT_EQ(TextOf(CARD + "/Description"), "Description of Leave?");
    EXPECT_EQ(TextOf(CONFIRM + "/Label"), "Confirm");
    EXPECT_EQ(TextOf(RETURN + "/Label"), "Cancel");
}

TEST_F(PopupTest, ASecondRequestOfTheSameFrameIsDroppedWithoutATrace)
{
    Ask("First");
    Ask("Second");
    EXPECT_EQ(TextOf(CARD + "/Title"), "First");
    TapOn(CONFIRM);
    LetItClose();
    // Had the second request replaced the first, the log would read "yes:Second "; had it been
    // queued, IsActive would be true again after the closing.
    EXPECT_EQ(_log, "yes:First ");
    EXPECT_FALSE(PopupManager::IsActive());
}

TEST_F(PopupTest, APopupAskedFromAConfirmActionIsDroppedBecauseTheFirstIsStillClosing)
{
    // The nested request is made from inside the confirm action, at a moment when the first popup
    // has been answered but still counts as active.
    PopupManager::PopupConfirmation(
        "First", "", [this] { Ask("Nested"); }, nullptr);
    TapOn(CONFIRM);
    EXPECT_TRUE(PopupManager::IsActive()) << "still closing";
    LetItClose();
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_FALSE(Panel().Opened());
    // The title is untouched because a dropped request writes none of its texts.
    EXPECT_EQ(TextOf(CARD + "/Title"), "First");

    // Once closed, the next request is shown.
    Ask("Later");
    EXPECT_TRUE(Panel().Opened());
    EXPECT_EQ(TextOf(CARD + "/Title"), "Later");
}

// One pair of taps and the whole log expected after it. First and Second take "confirm", "return"
// or "dismiss". Name becomes the suffix of the test's name, so it must be unique and free of
// spaces.
struct TapCase
{
    const char* Name;
    const char* First;
    const char* Second;
    // When false, the popup gets a null return action, and tapping return must then leave the log
    // empty.
    bool WithReturnAction;
    const char* Log;
};

class PopupTaps : public PopupTest, public ::testing::WithParamInterface<TapCase>
{
};

// A second tap during the half second of closing must not answer again: a level bought twice, data sent
// twice.
TEST_P(PopupTaps, AnswerAtMostOnceAndCloseOnce)
{
    const TapCase& c = GetParam();
    // The explicit PopupAction gives both branches of the conditional one type; a capturing lambda
    // and nullptr have none in common.
    PopupManager::PopupConfirmation(
        "Buy?", "", [this] { _log += "yes "; },
        c.WithReturnAction ? PopupManager::PopupAction([this] { _log += "no "; }) : nullptr);
    const std::string paths[] = {CONFIRM, RETURN, DISMISS};
    const auto pathOf = [&](const std::string& inName) {
        return inName == "confirm" ? paths[0] : inName == "return" ? paths[1] : paths[2];
    };

    // The dimmed area is tapped away from the card.
    const auto tap = [&](const std::string& inName)
    {
        if (inName == "dismiss")
        {
            Tap({540.0f, 100.0f});
        }
        else
        {
            TapOn(pathOf(inName));
        }
    };
    tap(c.First);
    const double closingStarted = Time::UnscaledTimeSinceStart();
    // Short enough that the second tap lands while the popup is still closing, which the IsActive
    // check below confirms.
    RunFor(0.1f);
    tap(c.Second);
    EXPECT_EQ(_log, c.Log);
    EXPECT_TRUE(PopupManager::IsActive());

    // One closing, timed from the first tap.
    while (PopupManager::IsActive())
    {
        Frame();
    }
    // If the second tap, 0.1 s after the first, restarted the closing, the measured time would be
    // about 0.1 s too long, twice the tolerance of 0.05 s.
    EXPECT_NEAR(Time::UnscaledTimeSinceStart() - closingStarted, PopupManager::ANIMATION_FADEOUT_DURATION,
                0.05);
    EXPECT_FALSE(Panel().Opened());
    // Runs on past the end of the closing so that an answer arriving late would still show up in
    // the log.
    LetItClose();
    EXPECT_EQ(_log, c.Log);
}

// In ReturnThenConfirm the return tap logs "no " and the confirm tap 0.1 s later adds nothing. The
// dismiss cases expect an empty log although both actions are set, since dismissing is not an
// answer.
INSTANTIATE_TEST_SUITE_P(Popup, PopupTaps,
                         ::testing::Values(TapCase{"ConfirmTwice", "confirm", "confirm", true, "yes "},
                                           TapCase{"ConfirmThenReturn", "confirm", "return", true, "yes "},
                                           TapCase{"ReturnThenConfirm", "return", "confirm", true, "no "},
                                           TapCase{"ReturnWithoutActionThenConfirm", "return", "confirm",
                                                   false, ""},
                                           TapCase{"DismissThenConfirm", "dismiss", "confirm", true, ""},
                                           TapCase{"DismissTwice", "dismiss", "dismiss", true, ""}),
                         [](const auto& inInfo) { return std::string(inInfo.param.Name); });

TEST_F(PopupTest, ReturnWithoutAnActionAndTheDismissControlOnlyClose)
{
    // The second round also shows that a popup closed without an answer leaves the way free for
    // the next request.
    for (const std::string& control : {RETURN, DISMISS})
    {
        PopupManager::PopupConfirmation(
            "Close me", "", [this] { _log += "yes "; }, nullptr);
        if (control == DISMISS)
        {
            // A point away from the card; TapOn would aim at the centre of the control instead.
            Tap({540.0f, 1800.0f});
        }
        else
        {
            TapOn(control);
        }
        LetItClose();
        EXPECT_FALSE(PopupManager::IsActive()) << control;
        EXPECT_FALSE(Panel().Opened()) << control;
    }
    // A confirm action was set in both rounds, so the empty log shows that neither way of closing
    // falls back to it.
    EXPECT_EQ(_log, "");
}

TEST_F(PopupTest, TapsOnTheCardItselfDoNothing)
{
    Ask("Stay");
    TapOn(CARD + "/Description");
    // Waits as long as a closing takes, so one set off by the tap would have ended by the check.
    LetItClose();
    EXPECT_TRUE(Panel().Opened());
    EXPECT_EQ(_log, "");
}

TEST_F(PopupTest, CustomButtonTextsLastOnePopupAndTheDefaultsComeBack)
{
    const auto* yes = AssetStore::Find<SimpleLocalizedText>("Popup_ParticipantIDYes");
    const auto* no = AssetStore::Find<SimpleLocalizedText>("Popup_ParticipantIDNo");
    // Null is also what a caller passes for no custom text, so a missing asset has to stop the
    // test here rather than show up as a wrong label.
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    PopupManager::PopupConfirmation("Is this your ID?", "AB12", nullptr, nullptr, yes, no);
    EXPECT_EQ(TextOf(CONFIRM + "/Label"), "Yes");
    EXPECT_EQ(TextOf(RETURN + "/Label"), "No");
    TapOn(RETURN);
    LetItClose();

    // Asks without custom texts, so labels left over from the previous popup would still read
    // "Yes" and "No".
    Ask("Plain");
    EXPECT_EQ(TextOf(CONFIRM + "/Label"), "Confirm");
    EXPECT_EQ(TextOf(RETURN + "/Label"), "Cancel");
}

TEST_F(PopupTest, ALanguageChangeWhileOpenChangesTheButtonsButNotTheTexts)
{
    const auto* yes = AssetStore::Find<SimpleLocalizedText>("Popup_ParticipantIDYes");
    ASSERT_NE(yes, nullptr);
    PopupManager::PopupConfirmation("Leave the game?", "Your progress is saved.", nullptr, nullptr, yes,
                                    nullptr);
    const std::string englishYes = TextOf(CONFIRM + "/Label");
    const std::string englishCancel = TextOf(RETURN + "/Label");

    // No frame runs between this call and the checks, so the labels must already be in the new
    // language when they are read next.
    PlayerData::SetDisplayLanguage(eLanguage::Malay);

    // Title and description were handed over as finished strings, so there is nothing to translate
    // again; the button labels come from localized text assets.
    EXPECT_EQ(TextOf(CARD + "/Title"), "Leave the game?");
    EXPECT_EQ(TextOf(CARD + "/Description"), "Your progress is saved.");
    EXPECT_NE(TextOf(CONFIRM + "/Label"), englishYes);
    EXPECT_NE(TextOf(RETURN + "/Label"), englishCancel);
    // Comparing with the asset's own string rules out that the label merely switched to the
    // translated default.
    EXPECT_EQ(TextOf(CONFIRM + "/Label"), yes->GetLocalizedString())
        << "the custom text follows the language";
}

TEST_F(PopupTest, ThePopupClosesOnRealTimeWhileTheGameIsPaused)
{
    // Scaled time now stands still while frames go on, so a closing that counted scaled time would
    // never end.
    Time::SetTimeScale(0.0f);
    Ask("Paused");
    TapOn(CONFIRM);
    EXPECT_EQ(_log, "yes:Paused ");
    LetItClose();
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_FALSE(Panel().Opened());
}

// What the player sees of the popup: the closing fade of the panel times the panel's own fade of its content.
TEST_F(PopupTest, TheClosingFadesOutOnceWithoutFlashingBackAndTheNextPopupFadesIn)
{
    const Animator& closing = *Object("Popup/Popup Canvas/Panel")->GetComponent<Animator>();
    const Animator& content = *Object("Popup/Popup Canvas/Panel/Content")->GetComponent<Animator>();
    // A rise in either fade shows in the product unless the other makes up for it: 0.5 and 0.5
    // give 0.25, and a jump of one back to 1 would give 0.5.
    const auto seen = [&] { return closing.Current().Alpha * content.Current().Alpha; };
    EXPECT_FLOAT_EQ(seen(), 0.0f) << "hidden before the first popup";
    Ask("First");
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(seen(), 1.0f);

    TapOn(CONFIRM);
    float previous = seen();
    for (int frame = 0; frame < 90; ++frame)
    {
        Frame();
        // Alpha may stay or fall from frame to frame; the small margin only absorbs float
        // rounding.
        EXPECT_LE(seen(), previous + 1e-4f) << "frame " << frame;
        previous = seen();
    }
    EXPECT_FLOAT_EQ(seen(), 0.0f);

    // The closing left the product at zero, so the next popup has to bring both alphas back to
    // one.
    Ask("Second");
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(seen(), 1.0f);
}

TEST_F(PopupTest, AClosedPopupLetsTapsThrough)
{
    Ask("Once");
    TapOn(CONFIRM);
    LetItClose();
    // Drops the "yes:Once " of the real answer, so anything found later comes from taps on the
    // closed popup.
    _log.clear();
    // Where its buttons were, nothing of the popup reacts any more.
    TapOn(CONFIRM);
    TapOn(RETURN);
    EXPECT_EQ(_log, "");
    EXPECT_FALSE(PopupManager::IsActive());
}

// Builds no popup in its setup, so a test here begins without a manager and creates its own where
// it needs one.
class PopupLifetimeTest : public ScreensTest
{
};

TEST_F(PopupLifetimeTest, WithoutAManagerTheQuestionIsAnsweredYesAtOnce)
{
    std::string log;
    PopupManager::PopupConfirmation(
        "Any", "", [&] { log += "yes "; }, [&] { log += "no "; });
    // With no confirm action nothing runs at all; the return action must not stand in for it.
    PopupManager::PopupConfirmation("Any", "", nullptr, [&] { log += "no "; });
    EXPECT_EQ(log, "yes ");
    EXPECT_FALSE(PopupManager::IsActive());
}

// A component that starts in the same frame as the manager may ask before the manager's own start.
TEST_F(PopupLifetimeTest, APopupAskedBeforeTheManagerStartedWorksAsAnyOther)
{
    TheScene().Instantiate(&PopupTemplate::Build);
    std::string log;
    PopupManager::PopupConfirmation(
        "Early", "", [&] { log += "yes "; }, nullptr,
        AssetStore::Find<SimpleLocalizedText>("Popup_ParticipantIDYes"));
    EXPECT_EQ(TextOf(CONFIRM + "/Label"), "Yes");
    // The manager starts in this frame with a popup already on show, and its start must neither
    // hide that popup nor leave its controls dead.
    Frame();
    Tap({540.0f, 100.0f});
    RunFor(1.0f);
    EXPECT_FALSE(PopupManager::IsActive()) << "the dismiss control works";

    PopupManager::PopupConfirmation(
        "Later", "", [&] { log += "yes "; }, nullptr);
    EXPECT_EQ(TextOf(CONFIRM + "/Label"), "Confirm");
    TapOn(CONFIRM);
    RunFor(1.0f);
    // The single entry belongs to the second popup, since the first was dismissed.
    EXPECT_EQ(log, "yes ");
}

TEST_F(PopupLifetimeTest, ASecondManagerRemovesItselfAndTheFirstServes)
{
    GameObject* first = PopupTemplate::Build(TheScene());
    Frame();
    GameObject* second = UIBuilder::CreateCanvas(TheScene(), "Other");
    // Placed under another canvas so that the path "Other/Popup" names the second popup without
    // touching the first.
    PopupTemplate::Build(TheScene(), second);
    // Leaves room for the second manager to start and for its removal to take effect.
    Frame(2);
    EXPECT_EQ(TheScene().Find("Other/Popup"), nullptr);
    EXPECT_EQ(&PopupManager::Instance()->GetGameObject(), first);
}

struct SceneEndCase
{
    const char* Name;
    // Seconds after the confirm tap at which the scene ends; negative: before any tap.
    float EndAfterTap;
};

class PopupSceneEnd : public PopupLifetimeTest, public ::testing::WithParamInterface<SceneEndCase>
{
};

// IsActive is process-wide: left set by a scene that ended, it would drop every popup of the next scene.
TEST_P(PopupSceneEnd, ClearsIsActiveSoTheNextSceneCanAsk)
{
    PopupTemplate::Build(TheScene());
    Frame();
    PopupManager::PopupConfirmation("Old scene", "", nullptr, nullptr);
    if (GetParam().EndAfterTap >= 0.0f)
    {
        TapOn(CONFIRM);
        RunFor(GetParam().EndAfterTap);
    }
    // Without the flag set at this point the checks after the switch would prove nothing, so
    // EndAfterTap has to stay shorter than the closing.
    ASSERT_TRUE(PopupManager::IsActive());

    auto next = std::make_unique<Scene>("Next");
    // Taken before the move: the engine receives the pointer, but the Scene object itself stays at
    // the same address.
    Scene& scene = *next;
    Engine::SwitchScene(std::move(next));
    // Checked with no frame in between, so the flag has to be cleared by the switch itself.
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_EQ(PopupManager::Instance(), nullptr);

    scene.BeginBuild();
    PopupTemplate::Build(scene);
    scene.EndBuild();
    Frame();
    PopupManager::PopupConfirmation("New scene", "", nullptr, nullptr);
    EXPECT_TRUE(PopupManager::IsActive());
    EXPECT_EQ(TextOf(CARD + "/Title"), "New scene");
}

// The value -1 skips the tap and ends the scene with the popup open; 0.2 ends it partway through
// the closing.
INSTANTIATE_TEST_SUITE_P(Popup, PopupSceneEnd,
                         ::testing::Values(SceneEndCase{"WhileShown", -1.0f},
                                           SceneEndCase{"WhileClosing", 0.2f}),
                         [](const auto& inInfo) { return std::string(inInfo.param.Name); });
} // namespace

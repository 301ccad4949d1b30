/*
 * Tests UI panels and the components that drive or follow them. The first part fixes the rules of
 * a single panel: when it changes state, fades, raises its events and takes input. The rest builds
 * on those rules with a sequencer, an initializer, a show-only-one helper, event hooks, a colour
 * changer and a splash title, which open panels or react to their opened and closed events.
 * Several of these components do their first work when a frame runs, so they are set up before the
 * first call to Frames.
 */
#include "PanelFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UIPanelColorChanger.h"
#include "game/screens/UIPanelEventHooks.h"
#include "game/screens/UIPanelInitializer.h"
#include "game/screens/UIPanelSequencer.h"
#include "game/screens/UIPanelSplash.h"
#include "game/screens/UIPanelUtils.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Counts the two events of a panel.
struct EventCount
{
    int Opened = 0;
    int Closed = 0;

    // The listeners hold the address of this object, so it must not be moved or copied in place of
    // the original while the panel can still raise events.
    void Listen(UIPanel* inPanel)
    {
        inPanel->OnPanelOpened.AddListener([this] { ++Opened; });
        inPanel->OnPanelClosed.AddListener([this] { ++Closed; });
    }
};

// One call on a panel in a known state, with what must be true right after it.
struct PanelCallCase
{
    const char* Name;
    bool StartOpen;
    // A member function pointer such as &UIPanel::Open fits here, because std::function calls it
    // on the panel it is given.
    std::function<void(UIPanel&)> Call;
    bool OpenAfter;
    int OpenedEvents;
    int ClosedEvents;
    // The state the call leaves the animator in; empty when it plays nothing.
    const char* Fade;
};

class PanelCalls : public PanelTest, public ::testing::WithParamInterface<PanelCallCase>
{
};

TEST_P(PanelCalls, ChangeTheStateFadeAndRaiseAsTheirRuleSays)
{
    const PanelCallCase& c = GetParam();
    UIPanel* panel = MakePanel("Panel");
    if (c.StartOpen)
    {
        // OnOpened opens the panel without asking whether it is open already, and so prepares the
        // start state directly.
        panel->OnOpened();
    }
    // Lets the fade of the preparation finish, so that a fade seen later comes from the call under
    // test. Listening starts only after it, which keeps the preparation's event out of the counts.
    Frames(30);
    EventCount events;
    events.Listen(panel);
    const std::string stateBefore = StateOf(panel);

    c.Call(*panel);

    EXPECT_EQ(panel->Opened(), c.OpenAfter);
    EXPECT_EQ(events.Opened, c.OpenedEvents);
    EXPECT_EQ(events.Closed, c.ClosedEvents);
    if (std::string(c.Fade).empty())
    {
        EXPECT_FALSE(Fading(panel));
        // Where no fade is expected, the animator must still be in the state it had before the
        // call.
        EXPECT_EQ(StateOf(panel), stateBefore);
    }
    else
    {
        EXPECT_TRUE(Fading(panel));
        EXPECT_EQ(StateOf(panel), c.Fade);
    }
    // Input follows the open state in each case, including those where the call changes nothing.
    EXPECT_EQ(GroupOf(panel).Interactable, c.OpenAfter);
    EXPECT_EQ(GroupOf(panel).BlocksRaycasts, c.OpenAfter);
}

// Open and Close act only when they change the state, and Toggle picks whichever of them does.
// OnOpened and OnClosed act regardless: Close on a closed panel raises nothing, while OnClosed on
// the same panel raises one event and plays FadeOut.
INSTANTIATE_TEST_SUITE_P(
    Panel, PanelCalls,
    ::testing::Values(PanelCallCase{"OpenClosed", false, &UIPanel::Open, true, 1, 0, "FadeIn"},
                      PanelCallCase{"OpenOpen", true, &UIPanel::Open, true, 0, 0, ""},
                      PanelCallCase{"CloseOpen", true, &UIPanel::Close, false, 0, 1, "FadeOut"},
                      PanelCallCase{"CloseClosed", false, &UIPanel::Close, false, 0, 0, ""},
                      PanelCallCase{"ToggleClosed", false, &UIPanel::Toggle, true, 1, 0, "FadeIn"},
                      PanelCallCase{"ToggleOpen", true, &UIPanel::Toggle, false, 0, 1, "FadeOut"},
                      PanelCallCase{"OnOpenedOpen", true, &UIPanel::OnOpened, true, 1, 0, "FadeIn"},
                      PanelCallCase{"OnClosedClosed", false, &UIPanel::OnClosed, false, 0, 1, "FadeOut"}),
    [](const auto& inInfo) { return std::string(inInfo.param.Name); });

TEST_F(PanelTest, APanelStartsClosedWhateverItLooksLike)
{
    GameObject* object = TheScene().CreateObject("Shown");
    // Here the animator starts visible, yet the panel does not take its state from that.
    object->AddComponent<Animator>()->SetController(StandardAnimations::Fade(true));
    object->AddComponent<CanvasGroup>();
    UIPanel* panel = object->AddComponent<UIPanel>();
    EXPECT_FALSE(panel->Opened());
}

TEST_F(PanelTest, APanelOnAnInactiveObjectKeepsItsStateButStillRaisesItsEvent)
{
    GameObject* parent = TheScene().CreateObject("Parent");
    UIPanel* panel = MakePanel("Panel", parent);
    parent->SetActive(false);
    EventCount events;
    events.Listen(panel);

    panel->Open();
    // The first call left the panel closed, so the second is not stopped as a repeat and raises
    // the event again. That gives two events with no change of state.
    panel->Open();

    EXPECT_FALSE(panel->Opened());
    EXPECT_EQ(events.Opened, 2);
    EXPECT_EQ(StateOf(panel), "FadeOut");
    EXPECT_FALSE(Fading(panel));
    EXPECT_FALSE(GroupOf(panel).Interactable);
}

TEST_F(PanelTest, TheFadeInRunsItsCourse)
{
    UIPanel* panel = MakePanel("Panel");
    const Animator& animator = *panel->GetGameObject().GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator.Current().Alpha, 0.0f);
    panel->Open();
    // Half a second is long enough for the alpha to reach its end value exactly.
    Frames(30);
    EXPECT_FLOAT_EQ(animator.Current().Alpha, 1.0f);
    panel->Close();
    Frames(30);
    EXPECT_FLOAT_EQ(animator.Current().Alpha, 0.0f);
}

class SequencerTest : public PanelTest
{
protected:
    // Makes panels named A, B, C and so on, with a sequencer over them that logs its two events.
    // The sequencer has not started on return; the caller can still change it before running a
    // frame.
    UIPanelSequencer* MakeSequencer(int inPanelCount)
    {
        std::vector<Handle<UIPanel>> handles;
        for (int i = 0; i < inPanelCount; ++i)
        {
            _panels.push_back(MakePanel(std::string(1, static_cast<char>('A' + i))));
            handles.emplace_back(_panels.back());
        }
        GameObject* object = TheScene().CreateObject("Sequencer");
        auto* sequencer = object->AddComponent<UIPanelSequencer>();
        sequencer->SetPanels(std::move(handles));
        sequencer->OnSecondLastPanel().AddListener([this] { _log += "second-last "; });
        sequencer->OnLastPanel().AddListener([this] { _log += "last "; });
        return sequencer;
    }

    // Joins the names of all open panels, so a panel left open by mistake shows up, as in "AB"
    // where "B" is expected.
    std::string OpenPanels() const
    {
        std::string open;
        for (const UIPanel* panel : _panels)
        {
            open += panel->Opened() ? panel->GetGameObject().Name() : "";
        }
        return open;
    }

    std::vector<UIPanel*> _panels;
    std::string _log;
};

TEST_F(SequencerTest, WalksThreePanelsAndStaysOnTheLast)
{
    UIPanelSequencer* sequencer = MakeSequencer(3);
    Frames(1);
    EXPECT_EQ(OpenPanels(), "A") << "the first panel opens when the sequencer starts";
    EXPECT_EQ(sequencer->GetNextPanel(), _panels[1]);

    struct Step
    {
        const char* Events;
        const char* Open;
        UIPanel* Current;
    };
    // The events depend on the panel showing when the call is made: none at A, second-last at B,
    // and both at C. The last row repeats the one before it, since a call on the last panel raises
    // its events each time and moves nowhere.
    const Step steps[] = {{"", "B", _panels[1]},
                          {"second-last ", "C", _panels[2]},
                          {"second-last last ", "C", _panels[2]},
                          {"second-last last ", "C", _panels[2]}};
    for (const Step& step : steps)
    {
        // Each row is compared with the events of its own call only.
        _log.clear();
        sequencer->ShowNextPanel();
        EXPECT_EQ(_log, step.Events);
        EXPECT_EQ(OpenPanels(), step.Open);
        EXPECT_EQ(sequencer->GetCurrentPanel(), step.Current);
    }
    // At the end of the list the next panel is the last one itself.
    EXPECT_EQ(sequencer->GetNextPanel(), _panels[2]);
    EXPECT_EQ(sequencer->GetFirstPanel(), _panels[0]);
    EXPECT_EQ(sequencer->GetLastPanel(), _panels[2]);
}

TEST_F(SequencerTest, OnePanelRaisesBothEventsAndStays)
{
    UIPanelSequencer* sequencer = MakeSequencer(1);
    Frames(1);
    sequencer->ShowNextPanel();
    // A single panel is both at the last place and not before the second-last, so one call raises
    // both events.
    EXPECT_EQ(_log, "second-last last ");
    EXPECT_EQ(OpenPanels(), "A");
    EXPECT_EQ(StateOf(_panels[0]), "FadeIn");
}

TEST_F(SequencerTest, ASequencerToldNotToStartLeavesTheFirstPanelClosed)
{
    UIPanelSequencer* sequencer = MakeSequencer(2);
    // This has to be set before the first frame, when the sequencer would open its first panel.
    sequencer->SetStartEnabled(false);
    Frames(1);
    EXPECT_EQ(OpenPanels(), "");
}

TEST_F(SequencerTest, AnEmptyListIsReportedNotFollowed)
{
    LogCapture log;
    UIPanelSequencer* sequencer = MakeSequencer(0);
    Frames(1);
    // With no panel to go to, the call must neither raise an event nor fail; the log carries the
    // report.
    sequencer->ShowNextPanel();
    EXPECT_EQ(sequencer->GetCurrentPanel(), nullptr);
    EXPECT_EQ(_log, "");
    EXPECT_TRUE(log.ContainsSubstring("has no panels"));
}

TEST_F(PanelTest, ShowThisAsOnlyPanelClosesTheOthersAndKeepsAnOpenOneAsItIs)
{
    UIPanel* home = MakePanel("Home");
    UIPanel* profile = MakePanel("Profile");
    UIPanel* settings = MakePanel("Settings");
    const std::vector<Handle<UIPanel>> panels{home, profile, settings};
    // The three panels cover the three cases: the wanted one is already open, one is closed, and
    // one is open and must close. The frames after this end the opening fades, so a fade seen
    // later was caused by the helper.
    home->OnOpened();
    settings->OnOpened();
    Frames(60);
    EventCount homeEvents;
    homeEvents.Listen(home);

    UIPanelUtils::ShowThisAsOnlyPanel(home, panels);

    EXPECT_TRUE(home->Opened());
    EXPECT_FALSE(Fading(home)) << "no second fade-in";
    EXPECT_EQ(homeEvents.Opened, 0);
    EXPECT_FALSE(profile->Opened());
    EXPECT_EQ(StateOf(profile), "FadeOut");
    EXPECT_FALSE(Fading(profile)) << "a closed panel is not closed again";
    EXPECT_FALSE(settings->Opened());
    EXPECT_TRUE(Fading(settings));

    // A panel outside the list opens; the list's panels close.
    UIPanel* outside = MakePanel("Outside");
    // Home is still open from the first call, so its closing shows that the list is handled even
    // when the wanted panel is not in it.
    UIPanelUtils::ShowThisAsOnlyPanel(outside, panels);
    EXPECT_TRUE(outside->Opened());
    EXPECT_FALSE(home->Opened());
}

struct InitializerCase
{
    const char* Name;
    bool Open;
    bool FirstStartsOpen;
    // Expected afterwards for the first and the second panel, and the events of the first.
    bool FirstOpen;
    bool SecondOpen;
    // Openings and closings are added together: 1 means the initializer acted on the panel, 0 that
    // it left it alone.
    int FirstEvents;
};

class Initializer : public PanelTest, public ::testing::WithParamInterface<InitializerCase>
{
};

TEST_P(Initializer, OpensOrClosesOnlyWhatNeedsItAndWarnsAboutInactivePanels)
{
    const InitializerCase& c = GetParam();
    LogCapture log;
    UIPanel* first = MakePanel("First");
    UIPanel* second = MakePanel("Second");
    if (c.FirstStartsOpen)
    {
        first->OnOpened();
    }
    GameObject* holder = TheScene().CreateObject("Holder");
    // The panel's own object is active; its inactive parent is what makes it unusable.
    UIPanel* hidden = MakePanel("Hidden", holder);
    holder->SetActive(false);
    int firstEvents = 0;
    // Registered after the optional opening above, so that event is not counted.
    first->OnPanelOpened.AddListener([&] { ++firstEvents; });
    first->OnPanelClosed.AddListener([&] { ++firstEvents; });

    auto* initializer = TheScene().CreateObject("Initializer")->AddComponent<UIPanelInitializer>();
    initializer->SetOpen(c.Open);
    // The hidden panel comes first, which shows that the warning does not keep the initializer
    // from reaching the panels after it.
    initializer->SetPanels({hidden, first, second});
    Frames(1);

    EXPECT_EQ(first->Opened(), c.FirstOpen);
    EXPECT_EQ(second->Opened(), c.SecondOpen);
    EXPECT_EQ(firstEvents, c.FirstEvents);
    EXPECT_FALSE(hidden->Opened());
    EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Hidden is inactive, can't be initialized"));
}

// The cases pair each target state with a first panel that starts closed or open. Where the two
// already agree, as in OpenKeepsOpen, no event is expected.
INSTANTIATE_TEST_SUITE_P(Panel, Initializer,
                         ::testing::Values(InitializerCase{"OpenFromClosed", true, false, true, true, 1},
                                           InitializerCase{"OpenKeepsOpen", true, true, true, true, 0},
                                           InitializerCase{"CloseOpen", false, true, false, false, 1},
                                           InitializerCase{"CloseLeavesClosed", false, false, false, false,
                                                           0}),
                         [](const auto& inInfo) { return std::string(inInfo.param.Name); });

TEST_F(PanelTest, EventHooksRelayUntilTheyAreDestroyed)
{
    GameObject* parent = TheScene().CreateObject("Screen");
    UIPanel* panel = MakePanel("Panel", parent);
    auto* hooks = panel->GetGameObject().AddComponent<UIPanelEventHooks>();
    std::string log;
    hooks->OnOpened.AddPersistentListener([&] { log += "opened "; });
    hooks->OnClosed.AddPersistentListener([&] { log += "closed "; });
    Frames(1);

    panel->Open();
    panel->Close();
    EXPECT_EQ(log, "opened closed ");

    // The panel's events lose the relay's listeners with it.
    EXPECT_EQ(panel->OnPanelOpened.ListenerCount(), 1u);
    // The panel pointer must not be used after this, so the check that follows reads only the
    // local log.
    TheScene().Destroy(&panel->GetGameObject());
    Frames(1);
    EXPECT_EQ(log, "opened closed ");
}

TEST_F(PanelTest, TheColourChangerRecoloursAssignedGradientsAtEachOpening)
{
    // A display returns the address of the gradient it was given, so the checks below compare
    // addresses and not only colours.
    const UIGradientColor first(Color::FromBytes(10, 20, 30), Color::FromBytes(40, 50, 60));
    const UIGradientColor opened(Color::FromBytes(200, 0, 0), Color::FromBytes(0, 0, 200));
    std::vector<Handle<UIGradientColorDisplay>> displays;
    std::vector<UIGradientColorDisplay*> raw;
    for (const char* name : {"Left", "Right"})
    {
        GameObject* object = TheScene().CreateObject(name);
        object->AddComponent<UIGradient>();
        auto* display = object->AddComponent<UIGradientColorDisplay>();
        display->SetNewColors(&first);
        displays.emplace_back(display);
        raw.push_back(display);
    }
    // Puts an empty handle between Left and Right. The changer must step over it and still reach
    // Right; raw keeps just the two real displays for the checks.
    displays.insert(displays.begin() + 1, Handle<UIGradientColorDisplay>());

    UIPanel* panel = MakePanel("Panel");
    auto* changer = panel->GetGameObject().AddComponent<UIPanelColorChanger>();
    changer->SetGradientColorDisplays(displays);
    changer->SetGradientColor(&opened);
    Frames(1);

    panel->Open();
    for (const UIGradientColorDisplay* display : raw)
    {
        EXPECT_EQ(display->GradientColor(), &opened);
        EXPECT_EQ(display->TargetLeftColor(), opened.LeftColor());
    }
    // Puts the old gradient back, so that the next opening has something to change and the closing
    // in between can be seen to leave it.
    raw[0]->SetNewColors(&first);
    panel->Close();
    EXPECT_EQ(raw[0]->GradientColor(), &first) << "closing changes nothing";
    panel->Open();
    EXPECT_EQ(raw[0]->GradientColor(), &opened);
}
TEST_F(PanelTest, ASplashPanelWritesItsTitleAtEachOpeningOnly)
{
    // The two texts differ, so the title shows which language was current when it was written.
    const SimpleLocalizedText welcome(
        {{"English", eLanguage::English, "Welcome"}, {"Malay", eLanguage::Malay, "Selamat datang"}});
    PlayerData::CurrentData.DisplayLanguage = eLanguage::English;
    GameObject* object = TheScene().CreateObject("Splash");
    object->AddComponent<Animator>()->SetController(StandardAnimations::Fade(false));
    auto* animator = object->AddComponent<ObjectAnimator>();
    object->AddComponent<CanvasGroup>();
    auto* title = object->AddComponent<TextLabel>();
    auto* splash = object->AddComponent<UIPanelSplash>();
    splash->SetUIAnimator(animator);
    splash->SetTitle(title);
    splash->SetLocalizedText(&welcome);
    std::string seenByListener;
    // Records the title as it stands when the opened event is raised, which fixes the order of the
    // event and the writing of the title.
    splash->OnPanelOpened.AddListener([&] { seenByListener = title->Text(); });

    splash->OnOpened();
    EXPECT_EQ(title->Text(), "Welcome");
    EXPECT_EQ(seenByListener, "") << "the panel's opening comes first, then the title";
    EXPECT_EQ(StateOf(splash), "FadeIn");

    PlayerData::CurrentData.DisplayLanguage = eLanguage::Malay;
    Frames(2);
    EXPECT_EQ(title->Text(), "Welcome") << "a language change leaves an open title alone";
    // The title is written on opening, so the panel has to close and open again before the new
    // language appears.
    splash->OnClosed();
    splash->OnOpened();
    EXPECT_EQ(title->Text(), "Selamat datang");
    // The player data is shared by the whole process, so the Malay setting must not carry over
    // into later tests.
    PlayerData::CurrentData = {};
}

TEST_F(PanelTest, ASplashPanelWithoutItsTextReportsIt)
{
    LogCapture log;
    // The log capture has to exist before this line, because creating the panel is enough to
    // report the error; no frame or opening is needed.
    MakePanel<UIPanelSplash>("Splash");
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_localizedText is not assigned!"));
}
} // namespace

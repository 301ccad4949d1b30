/*
 * Stacks three cards down one page and wires their buttons to the widgets in them. Build passes a
 * running y from card to card: a card's function takes its top edge, and the first two return
 * their bottom edge, to which Build adds a gap of 24. The buttons reach their widgets through
 * OnTap, which holds a handle and looks the widget up at the tap. Other widgets and labels that a
 * listener needs are captured as handles too.
 */
#include "GalleryTimersPage.h"

#include "GalleryLayout.h"

#include "game/displays/Countdown.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/Stopwatch.h"
#include "game/displays/Timer.h"
#include "game/localization/SimpleLocalizedText.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"

#include <functional>
#include <string>

namespace
{
using L = GalleryLayout;
constexpr float WIDTH = L::CARD_WIDTH - 2.0f * L::INSET;
// Three buttons in a row with an inset before, between and after them: 4 insets and 3 thirds make
// up the card's width, so the buttons start at INSET, 2 * INSET + THIRD and 3 * INSET + 2 * THIRD.
constexpr float THIRD = (L::CARD_WIDTH - 4.0f * L::INSET) / 3.0f;
constexpr float BUTTON_HEIGHT = 110.0f;

const SimpleLocalizedText* Text(const char* inId)
{
    return &AssetStore::Get<SimpleLocalizedText>(inId);
}

// Binds a tap to an action on one widget. Callers have to name T themselves, as in OnTap<Timer>,
// because the compiler cannot deduce it from a lambda passed as a std::function.
template <class T> void OnTap(Button& ioButton, T* inTarget, std::function<void(T&)> inAction)
{
    const Handle<T> target(inTarget);
    ioButton.OnClick.AddPersistentListener(
        [target, inAction]
        {
            // The handle is looked up at each tap; when it gives null, the tap does nothing.
            if (T* live = target.Get())
            {
                inAction(*live);
            }
        });
}

float BuildTimer(GameObject& ioPage, float inY)
{
    constexpr float HEIGHT = 380.0f;
    GameObject& section = L::Section(ioPage, "Timer", "Timer", L::MARGIN, inY, L::CARD_WIDTH, HEIGHT);
    // The 10 s stands in the text itself, so it has to change together with TIMER_SECONDS.
    L::Note(section, "Note", "Drains its bar in 10 s of game time, then starts over.", L::INSET,
            L::CONTENT_TOP, WIDTH, 50.0f);
    ProgressBar* bar = DisplayBuilder::CreateProgressBar(section, "Bar");
    // The bar's parent is moved, not the bar, so that whatever the builder puts around the bar
    // moves with it. The x centres BAR_WIDTH on the card.
    L::PlaceWidget(*bar->GetGameObject().Parent(), (L::CARD_WIDTH - DisplayBuilder::BAR_WIDTH) / 2.0f,
                   156.0f);
    Timer* timer = DisplayBuilder::AttachTimer(*bar);
    timer->SetRestartOnceFinished(true);
    // Started here as well as from the button, so the timer runs without a tap. Restarting is
    // switched on first, so it holds for this first run too.
    timer->StartCountdown(GalleryTimersPage::TIMER_SECONDS);
    // With BUTTON_HEIGHT the row ends at 240 + 110 = 350, which leaves 30 of the card's 380 below
    // it.
    const float buttons = 240.0f;
    OnTap<Timer>(L::ActionButton(section, "Run Timer", "Run timer", L::INSET, buttons, THIRD, BUTTON_HEIGHT),
                 timer, [](Timer& ioTimer) { ioTimer.StartCountdown(GalleryTimersPage::TIMER_SECONDS); });
    OnTap<Timer>(L::ActionButton(section, "Hold Timer", "Hold timer", 2.0f * L::INSET + THIRD, buttons, THIRD,
                                 BUTTON_HEIGHT),
                 timer, [](Timer& ioTimer) { ioTimer.PauseCountdown(); });
    OnTap<Timer>(L::ActionButton(section, "Reset Timer", "Reset timer", 3.0f * L::INSET + 2.0f * THIRD,
                                 buttons, THIRD, BUTTON_HEIGHT),
                 timer, [](Timer& ioTimer) { ioTimer.ResetCountdown(true); });
    return inY + HEIGHT;
}

float BuildStopwatches(GameObject& ioPage, float inY)
{
    constexpr float HEIGHT = 440.0f;
    GameObject& section =
        L::Section(ioPage, "Stopwatches", "Stopwatches", L::MARGIN, inY, L::CARD_WIDTH, HEIGHT);
    const SimpleLocalizedText* seconds = Text("MemoryList_Seconds");
    Stopwatch* plain = DisplayBuilder::CreateStopwatch(section, "Seconds", seconds, false);
    L::PlaceWidget(plain->GetGameObject(), L::INSET, L::CONTENT_TOP + 10.0f);
    Stopwatch* pretty = DisplayBuilder::CreateStopwatch(section, "Minutes", seconds, true);
    // 440 is the room kept for this widget up to the right inset; a wider widget needs a larger
    // number here.
    L::PlaceWidget(pretty->GetGameObject(), L::CARD_WIDTH - L::INSET - 440.0f, L::CONTENT_TOP + 10.0f);
    TextLabel* result = UIBuilder::CreateLabel(section, "Result", "Stopped at: –", UIStyle::FONT_SMALL,
                                               eTextAlign::Left, UIStyle::TEXT_MUTED);
    L::PlaceAt(result->GetGameObject(), L::INSET, 220.0f, WIDTH, 60.0f);
    const Handle<Stopwatch> prettyHandle(pretty);
    const Handle<TextLabel> resultHandle(result);
    const float buttons = 300.0f;
    constexpr float HALF = (L::CARD_WIDTH - 3.0f * L::INSET) / 2.0f;
    // The plain stopwatch is the target and the other is captured: without the plain one the tap
    // does nothing, without the other the plain one still starts.
    OnTap<Stopwatch>(
        L::ActionButton(section, "Start Stopwatches", "Start both", L::INSET, buttons, HALF, BUTTON_HEIGHT),
        plain,
        [prettyHandle](Stopwatch& ioStopwatch)
        {
            ioStopwatch.StartTimer();
            if (Stopwatch* other = prettyHandle.Get())
            {
                other->StartTimer();
            }
        });
    OnTap<Stopwatch>(L::ActionButton(section, "Stop Stopwatches", "Stop both", 2.0f * L::INSET + HALF,
                                     buttons, HALF, BUTTON_HEIGHT),
                     plain,
                     [prettyHandle, resultHandle](Stopwatch& ioStopwatch)
                     {
                         // Only the plain stopwatch's time is shown. The same stopwatch formats
                         // it, so the result reads in its style and not in that of the one with
                         // minutes.
                         const float time = ioStopwatch.StopTimer();
                         if (Stopwatch* other = prettyHandle.Get())
                         {
                             other->StopTimer();
                         }
                         if (TextLabel* label = resultHandle.Get())
                         {
                             label->SetText("Stopped at: " + ioStopwatch.TextFor(time));
                         }
                     });
    return inY + HEIGHT;
}

void BuildCountdown(GameObject& ioPage, float inY)
{
    constexpr float HEIGHT = 620.0f;
    GameObject& section = L::Section(ioPage, "Countdown", "Countdown", L::MARGIN, inY, L::CARD_WIDTH, HEIGHT);
    Countdown* countdown = DisplayBuilder::CreateCountdown(
        section, "Preparation", Text("Matching_TimeRemaining"), Text("Matching_Skip"),
        Text("Popup_SkipCountdownTitle"), Text("Popup_SkipCountdownDescription"));
    GameObject& root = countdown->GetGameObject();
    root.GetComponent<RectTransform>()->SizeDelta.x = WIDTH;
    L::PlaceWidget(root, L::INSET, L::CONTENT_TOP);
    TextLabel* state = UIBuilder::CreateLabel(section, "State", "Not started", UIStyle::FONT_SMALL,
                                              eTextAlign::Left, UIStyle::TEXT_MUTED);
    L::PlaceAt(state->GetGameObject(), L::INSET, 380.0f, WIDTH, 60.0f);
    const Handle<TextLabel> stateHandle(state);
    countdown->OnCountdownFinished().AddPersistentListener(
        [stateHandle]
        {
            if (TextLabel* label = stateHandle.Get())
            {
                label->SetText("Finished ✅");
            }
        });
    OnTap<Countdown>(L::ActionButton(section, "Start Countdown", "Start countdown", L::INSET, 460.0f, WIDTH,
                                     BUTTON_HEIGHT),
                     countdown,
                     [stateHandle](Countdown& ioCountdown)
                     {
                         ioCountdown.StartCountdown(GalleryTimersPage::COUNTDOWN_SECONDS);
                         if (TextLabel* label = stateHandle.Get())
                         {
                             // Written at each tap of the button, so a second run replaces the
                             // finished text of the first.
                             label->SetText("Counting down");
                         }
                     });
}
} // namespace

GameObject& GalleryTimersPage::Build(GameObject& ioCanvas)
{
    GameObject& page = *UIBuilder::CreateElement(ioCanvas, NAME);
    page.GetComponent<RectTransform>()->Stretch();
    // Counted from PAGE_TOP, the cards start at 0, at 380 + 24 = 404 and at 404 + 440 + 24 = 868.
    // A changed HEIGHT in one card moves the ones below by itself.
    float y = BuildTimer(page, L::PAGE_TOP) + 24.0f;
    y = BuildStopwatches(page, y) + 24.0f;
    BuildCountdown(page, y);
    return page;
}

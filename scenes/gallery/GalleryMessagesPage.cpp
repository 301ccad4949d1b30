/*
 * Builds three cards of buttons that put messages in the notification manager's two lanes. Bar and
 * Fullscreen pair a stored message with its lane, and AddQueueButton keeps such a list in the
 * button's listener. Nothing is queued while the page is built; a tap hands the whole list to the
 * manager in its order.
 */
#include "GalleryMessagesPage.h"

#include "GalleryLayout.h"

#include "game/screens/NotificationManager.h"
#include "game/screens/NotificationMessage.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
using L = GalleryLayout;

// A message and its lane: true for the full-screen one.
using Queued = std::pair<NotificationMessage*, bool>;

// The pair holds the address of the stored message, not a copy, so the asset must stay loaded as
// long as a button can be tapped.
Queued Bar(const char* inId)
{
    return {&AssetStore::Get<NotificationMessage>(inId), false};
}

Queued Fullscreen(const char* inId)
{
    return {&AssetStore::Get<NotificationMessage>(inId), true};
}

void AddQueueButton(GameObject& ioSection, const std::string& inName, const std::string& inText, float inX,
                    float inY, float inWidth, std::vector<Queued> inMessages)
{
    Button& button = L::ActionButton(ioSection, inName, inText, inX, inY, inWidth, 120.0f);
    // The list is captured by value, because the parameter is gone by the time of the tap. Each
    // further tap queues the whole list again.
    button.OnClick.AddPersistentListener(
        [inMessages]
        {
            // Looked up at the tap, so the page can be built before there is a manager; without
            // one the tap does nothing.
            if (NotificationManager* manager = NotificationManager::Instance())
            {
                for (const auto& [message, fullscreen] : inMessages)
                {
                    manager->EnqueueMessage(message, fullscreen, true);
                }
            }
        });
}
} // namespace

GameObject& GalleryMessagesPage::Build(GameObject& ioCanvas)
{
    GameObject& page = *UIBuilder::CreateElement(ioCanvas, NAME);
    page.GetComponent<RectTransform>()->Stretch();
    constexpr float WIDTH = L::CARD_WIDTH - 2.0f * L::INSET;
    // Three insets leave room for two equal buttons: (1000 - 96) / 2 = 452. The second starts at
    // 64 + 452 = 516 and ends at 968, one inset from the card's edge.
    constexpr float HALF = (L::CARD_WIDTH - 3.0f * L::INSET) / 2.0f;
    constexpr float SECTION_HEIGHT = 420.0f;
    // Below the note, which ends at 84 + 150 = 234; a button 120 high then ends at 380, inside the
    // card's 420.
    constexpr float BUTTON_Y = 260.0f;

    float y = L::PAGE_TOP;
    GameObject& bar =
        L::Section(page, "Bar Lane", "Bar messages", L::MARGIN, y, L::CARD_WIDTH, SECTION_HEIGHT);
    L::Note(
        bar, "Note",
        "A bar at the top of the screen, one at a time; it leaves after its time or when its text is tapped.",
        L::INSET, L::CONTENT_TOP, WIDTH, 150.0f);
    AddQueueButton(bar, "One Bar", "One bar message", L::INSET, BUTTON_Y, HALF, {Bar("DataSent")});
    AddQueueButton(bar, "Three Bars", "Queue three bars", 2.0f * L::INSET + HALF, BUTTON_Y, HALF,
                   {Bar("DataSent"), Bar("NotEnoughDiamonds"), Bar("DataFailed")});

    // Each card starts 444 below the one before: 224, 668 and 1112.
    y += SECTION_HEIGHT + 24.0f;
    GameObject& full = L::Section(page, "Fullscreen Lane", "Full-screen messages", L::MARGIN, y,
                                  L::CARD_WIDTH, SECTION_HEIGHT);
    L::Note(full, "Note", "Covers the screen until its button is tapped; the next one in the queue follows.",
            L::INSET, L::CONTENT_TOP, WIDTH, 150.0f);
    AddQueueButton(full, "One Tutorial", "One tutorial", L::INSET, BUTTON_Y, HALF,
                   {Fullscreen("MemoryListTutorial")});
    AddQueueButton(full, "Two Tutorials", "Queue both tutorials", 2.0f * L::INSET + HALF, BUTTON_Y, HALF,
                   {Fullscreen("MemoryListTutorial"), Fullscreen("MatchingTutorial")});

    y += SECTION_HEIGHT + 24.0f;
    GameObject& both =
        L::Section(page, "Both Lanes", "Both lanes", L::MARGIN, y, L::CARD_WIDTH, SECTION_HEIGHT);
    L::Note(both, "Note", "The two lanes run side by side, each with its own queue.", L::INSET,
            L::CONTENT_TOP, WIDTH, 150.0f);
    // The lanes are mixed in one list, as the flag in each pair sorts them. Within a lane the
    // order holds: MatchingTutorial goes in before MemoryListTutorial, and ProgressReset before
    // DataFailed.
    AddQueueButton(both, "Fill Both", "Fill both lanes", L::INSET, BUTTON_Y, WIDTH,
                   {Fullscreen("MatchingTutorial"), Bar("ProgressReset"), Fullscreen("MemoryListTutorial"),
                    Bar("DataFailed")});
    return page;
}

/*
 * Builds a page of two cards, each with a graph. The upper graph has a history of rounds that its
 * button's listener owns and extends; each tap redraws the newest MAX_BARS of it. The lower graph
 * is filled once and has no listener.
 */
#include "GalleryGraphPage.h"

#include "GalleryLayout.h"

#include "game/displays/DisplayBuilder.h"
#include "game/displays/Graph.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

#include <memory>
#include <vector>

namespace
{
using L = GalleryLayout;

// Made-up rounds, the same on every run so that a screenshot can be compared by eye.
constexpr float ROUNDS[] = {0.4f,  0.55f, 0.3f,  0.7f,  0.65f, 0.8f, 0.9f,
                            0.75f, 1.0f,  0.05f, 0.85f, 0.6f,  0.95f};
constexpr float PLAIN[] = {0.9f, 0.7f, 0.75f, 0.5f, 0.6f, 0.45f, 0.4f, 0.35f};

// Returns the last MAX_BARS values in their order, or the whole list when it is shorter: of 13
// values the first 3 are dropped.
std::vector<float> Latest(const std::vector<float>& inValues)
{
    const std::size_t first =
        inValues.size() > GalleryGraphPage::MAX_BARS ? inValues.size() - GalleryGraphPage::MAX_BARS : 0;
    return {inValues.begin() + static_cast<std::ptrdiff_t>(first), inValues.end()};
}
} // namespace

GameObject& GalleryGraphPage::Build(GameObject& ioCanvas)
{
    GameObject& page = *UIBuilder::CreateElement(ioCanvas, NAME);
    page.GetComponent<RectTransform>()->Stretch();
    constexpr float WIDTH = L::CARD_WIDTH - 2.0f * L::INSET;
    constexpr float ACCURACY_HEIGHT = 780.0f;

    GameObject& accuracy = L::Section(page, "Accuracy", "Latest accuracies", L::MARGIN, L::PAGE_TOP,
                                      L::CARD_WIDTH, ACCURACY_HEIGHT);
    L::Note(accuracy, "Note", "The newest ten rounds, oldest on the left, coloured from low to high.",
            L::INSET, L::CONTENT_TOP, WIDTH, 100.0f);
    Graph* graph = DisplayBuilder::CreateGraph(accuracy, "Graph", MAX_BARS, true, WIDTH);
    L::PlaceWidget(graph->GetGameObject(), L::INSET, 200.0f);
    // Shared with the listener, so the history outlives this method. It starts with nine rounds,
    // so the first tap adds the tenth bar and the second pushes the oldest out.
    auto rounds = std::make_shared<std::vector<float>>(std::begin(ROUNDS), std::begin(ROUNDS) + 9);
    graph->Show(Latest(*rounds));
    const Handle<Graph> graphHandle(graph);
    L::ActionButton(accuracy, "Next Round", "Add a round", L::INSET,
                    200.0f + DisplayBuilder::GRAPH_HEIGHT + 24.0f, WIDTH, 110.0f)
        .OnClick.AddPersistentListener(
            [graphHandle, rounds]
            {
                // The size before the insertion picks the next round: the first tap adds
                // ROUNDS[9], 0.05, and at 13 entries the index wraps to 0. The history itself is
                // not cut, as the index depends on its full length.
                rounds->push_back(ROUNDS[rounds->size() % std::size(ROUNDS)]);
                if (Graph* shown = graphHandle.Get())
                {
                    shown->Clear();
                    shown->Show(Latest(*rounds));
                }
            });

    // 224 + 780 + 24 puts the second card at 1028; with its height of 480 it ends at 1508.
    const float timesTop = L::PAGE_TOP + ACCURACY_HEIGHT + 24.0f;
    GameObject& times = L::Section(page, "Plain", "One colour", L::MARGIN, timesTop, L::CARD_WIDTH, 480.0f);
    Graph* plain = DisplayBuilder::CreateGraph(times, "Graph", MAX_BARS, false, WIDTH, 340.0f);
    L::PlaceWidget(plain->GetGameObject(), L::INSET, L::CONTENT_TOP + 20.0f);
    plain->Show({std::begin(PLAIN), std::end(PLAIN)});
    return page;
}

/*
 * Checks a history chart from the values passed to Show down to the bars, labels and colours that
 * result. The graph keeps a list of handles to its bars and a "Bars" container whose children are
 * the same objects, and the tests compare the two. Show adds bars to those already there and Clear
 * takes them away, so the order of these calls decides what is on screen. Heights are tested on a
 * container exactly 200 high, which turns a value into an easy number.
 */
#include "DisplayTestFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/Graph.h"
#include "game/displays/GraphBar.h"
#include "tests/engine/render/FrameProbe.h"

#include <string>
#include <vector>

namespace
{
// Bars of a graph 200 high, as the edge cases of a history chart count them.
constexpr float BAR_AREA = 200.0f;

class GraphTest : public DisplayTest
{
protected:
    // The widget needs room for the value labels and a gap of 4 on top of the bars. Adding both to
    // BAR_AREA leaves the bars 200 to grow in, so a value of 0.3 gives a height of 60.
    Graph* MakeGraph(int inMaxBars, bool inUseColors)
    {
        return DisplayBuilder::CreateGraph(Canvas(), "Graph", inMaxBars, inUseColors,
                                           DisplayBuilder::GRAPH_WIDTH,
                                           BAR_AREA + DisplayBuilder::GRAPH_LABEL_HEIGHT + 4.0f);
    }

    // The texts come in the order of the graph's own list, so comparing them checks the order and
    // the number of bars too.
    static std::vector<std::string> Labels(const Graph& inGraph)
    {
        std::vector<std::string> labels;
        for (const Handle<GameObject>& bar : inGraph.GraphBars())
        {
            labels.push_back(bar->FindChild("Value")->GetComponent<TextLabel>()->Text());
        }
        return labels;
    }

    static float HeightOf(const Handle<GameObject>& inBar)
    {
        return inBar->GetComponent<RectTransform>()->SizeDelta.y;
    }
};

TEST_F(GraphTest, ShowsTheNewestValuesOldestFirstInTheContainersOrder)
{
    Graph* graph = MakeGraph(10, false);
    std::vector<float> history;
    // The values run from 0.05 to 0.75 in steps of 0.05. Only the last ten fit, so the first bar
    // shown is the sixth value, 6 / 20 = 30 percent.
    for (int i = 1; i <= 15; ++i)
    {
        history.push_back(static_cast<float>(i) / 20.0f);
    }
    graph->Show(history);
    EXPECT_EQ(Labels(*graph),
              (std::vector<std::string>{"30", "35", "40", "45", "50", "55", "60", "65", "70", "75"}));
    GameObject* container = graph->GetGameObject().FindChild("Bars");
    ASSERT_EQ(container->Children().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
    {
        // Both orders must agree bar by bar, not just in their number.
        EXPECT_EQ(container->Children()[i], graph->GraphBars()[i].Get());
    }
}

// A value given to Show, with the bar height in canvas units and the label text it must lead to.
struct BarCase
{
    float Value;
    float Height;
    const char* Label;
};

class GraphBarHeight : public GraphTest, public ::testing::WithParamInterface<BarCase>
{
};

TEST_P(GraphBarHeight, IsTheValuesShareOfTheContainerAboveAFloorAndLabelledWithTheTruePercentage)
{
    const BarCase& c = GetParam();
    // Shown before the first frame is drawn, as a statistics panel does when it starts.
    Graph* graph = MakeGraph(10, false);
    graph->Show({c.Value});
    ASSERT_EQ(graph->GraphBars().size(), 1u);
    EXPECT_NEAR(HeightOf(graph->GraphBars()[0]), c.Height, 1e-3f);
    EXPECT_EQ(Labels(*graph)[0], c.Label);
    // The bar keeps the template's width.
    EXPECT_EQ(graph->GraphBars()[0]->GetComponent<RectTransform>()->SizeDelta.x,
              DisplayBuilder::GRAPH_BAR_WIDTH);
}

// Heights are the value times 200, held between 10 and 200: 0.02 would give 4 and is raised to 10,
// and 1.3 would give 260 and is cut to 200. Labels ignore both limits, so they read 2 and 130.
// They drop the fraction, so 0.876 reads 87, yet 0.7, which a float stores slightly below 0.7,
// must still read 70 and not 69.
INSTANTIATE_TEST_SUITE_P(Cases, GraphBarHeight,
                         ::testing::Values(BarCase{0.3f, 60.0f, "30"}, BarCase{0.02f, 10.0f, "2"},
                                           BarCase{0.0f, 10.0f, "0"}, BarCase{0.876f, 175.2f, "87"},
                                           BarCase{0.7f, 140.0f, "70"}, BarCase{1.0f, 200.0f, "100"},
                                           BarCase{1.3f, 200.0f, "130"}));

TEST_F(GraphTest, ColoursBarsByValueOnlyWhenAskedTo)
{
    struct Case
    {
        float Value;
        Color Expected;
    };
    const Color middle =
        Color::Lerp(DisplayBuilder::GRAPH_EMPTY_COLOR, DisplayBuilder::GRAPH_FULL_COLOR, 0.5f);
    // The colour is a straight blend from empty to full, so 0.5 lies halfway. A value above 1
    // keeps the full colour instead of running past it.
    const std::vector<Case> cases = {{0.0f, DisplayBuilder::GRAPH_EMPTY_COLOR},
                                     {0.5f, middle},
                                     {1.0f, DisplayBuilder::GRAPH_FULL_COLOR},
                                     {1.4f, DisplayBuilder::GRAPH_FULL_COLOR}};
    std::vector<float> values;
    for (const Case& c : cases)
    {
        values.push_back(c.Value);
    }
    // Both graphs get the same values, so the colour flag is what separates the blended bars from
    // the plain ones.
    Graph* coloured = MakeGraph(10, true);
    coloured->Show(values);
    Graph* plain = DisplayBuilder::CreateGraph(Canvas(), "Plain", 10, false);
    plain->Show(values);
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].Value);
        const Color& colour = coloured->GraphBars()[i]->GetComponent<Image>()->GetColor();
        // Floats from the blend are compared with a small tolerance, and alpha is left out. The
        // plain colour is not computed, so it must match exactly.
        EXPECT_NEAR(colour.R, cases[i].Expected.R, 1e-5f);
        EXPECT_NEAR(colour.G, cases[i].Expected.G, 1e-5f);
        EXPECT_NEAR(colour.B, cases[i].Expected.B, 1e-5f);
        EXPECT_EQ(plain->GraphBars()[i]->GetComponent<Image>()->GetColor(),
                  DisplayBuilder::GRAPH_PLAIN_COLOR);
    }
}

TEST_F(GraphTest, ShowAddsToTheBarsClearRemovesThemAndAnEmptyHistoryChangesNothing)
{
    Graph* graph = MakeGraph(10, true);
    graph->Show({0.5f, 0.25f});
    graph->Show({});
    EXPECT_EQ(graph->GraphBars().size(), 2u);
    // Show appends: the two earlier bars stay and this one comes last. A caller who wants a fresh
    // chart has to call Clear first.
    graph->Show({1.0f});
    EXPECT_EQ(Labels(*graph), (std::vector<std::string>{"50", "25", "100"}));

    graph->Clear();
    EXPECT_TRUE(graph->GraphBars().empty());
    graph->Show({0.75f});
    // The graph's list is empty straight after Clear, while the container is only looked at after
    // a frame. By then the three old bars must be gone and just the new one left.
    Frame();
    GameObject* container = graph->GetGameObject().FindChild("Bars");
    ASSERT_EQ(container->Children().size(), 1u);
    EXPECT_EQ(container->Children()[0]->FindChild("Value")->GetComponent<TextLabel>()->Text(), "75");
}

TEST_F(GraphTest, BarsStandOnTheBaseLineSideBySideWithTheirValuesAboveThem)
{
    Graph* graph = DisplayBuilder::CreateGraph(Canvas(), "Graph", 10, true);
    graph->Show({0.1f, 0.35f, 0.6f, 0.8f, 1.0f, 0.0f, 0.45f, 0.9f, 0.7f, 0.55f, 0.65f});
    Frame();
    TheRenderer().SavePng(PictureFolder() + "/displays_graph.png");
    const Rect area = graph->GetGameObject().FindChild("Bars")->GetComponent<RectTransform>()->CanvasBounds();
    const Rect whole = graph->GetGameObject().GetComponent<RectTransform>()->CanvasBounds();
    // Starting one unit left of the area lets the first bar stand flush with its left edge. From
    // then on each bar must begin strictly to the right of the one before, so neither touching nor
    // overlapping bars pass.
    float previousRight = area.X - 1.0f;
    for (const Handle<GameObject>& bar : graph->GraphBars())
    {
        const Rect bounds = bar->GetComponent<RectTransform>()->CanvasBounds();
        EXPECT_NEAR(bounds.Bottom(), area.Bottom(), 0.01f);
        EXPECT_GT(bounds.X, previousRight);
        previousRight = bounds.Right();
        const Rect label = bar->FindChild("Value")->GetComponent<RectTransform>()->CanvasBounds();
        // Y grows downwards, so a label whose bottom meets the bar's top sits right above it. The
        // next check keeps the label of even the full-height bar inside the graph.
        EXPECT_NEAR(label.Bottom(), bounds.Y, 0.01f);
        EXPECT_GE(label.Y, whole.Y - 0.01f);
    }
    // After the loop this is the right edge of the last bar, so the whole row has to fit the area.
    EXPECT_LE(previousRight, area.Right());
}

TEST_F(GraphTest, MissingReferencesAreReported)
{
    LogCapture log;
    // These components are added outside a build batch, so their creation steps run before a
    // reference could be set, and each one missing is reported.
    GameObject* object = UIBuilder::CreateElement(Canvas(), "Bare");
    Graph* graph = object->AddComponent<Graph>();
    object->AddComponent<GraphBar>();
    for (const char* name : {"_graphBarTemplate", "_container", "_image", "_text"})
    {
        EXPECT_TRUE(log.Contains(eLogLevel::Error, std::string(name) + " is not assigned!")) << name;
    }
    // Without a template or a container, Show has to return with no bars instead of using the null
    // references.
    graph->Show({0.5f});
    EXPECT_TRUE(graph->GraphBars().empty());
}
} // namespace

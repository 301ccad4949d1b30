/*
 * Builds the Statistics panel as a column of three cards: one for each of two tasks and one for
 * the current list settings. The task cards share a single template, whose type arguments choose
 * the components that fill in the accuracy and the time. TaskCard returns the time component
 * because the two types receive their sentence through differently named setters, which Build
 * calls on the result. Labels made without a text id stay empty here and belong to the component
 * added to them.
 */
#include "StatisticsPanel.h"

#include "MenuCard.h"
#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuPanelFrame.h"

#include "scenes/templates/TemplateText.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/Graph.h"
#include "game/displays/MemoryListWordCount.h"
#include "game/displays/MemoryListWordDisplayRate.h"
#include "game/displays/PlayerMatchingAccuracy.h"
#include "game/displays/PlayerMemoryListAccuracy.h"
#include "game/displays/PlayerResponseTime.h"
#include "game/displays/PlayerTiming.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/taskassets/DisplaySettings.h"

namespace
{
constexpr float PADDING = 40.0f;
constexpr float INNER = MenuLayout::CARD_WIDTH - 2.0f * PADDING;
constexpr int GRAPH_BARS = 10;
constexpr float GRAPH_HEIGHT = 300.0f;
constexpr float LINE = 64.0f;

// Get returns a reference, so the pointer taken from it is never null. The displays are handed
// this pointer to the asset and not a finished string.
const SimpleLocalizedText* Text(const char* inId)
{
    return &AssetStore::Get<SimpleLocalizedText>(inId);
}

void Place(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// Makes a label of one line that shrinks down to half of inSize instead of wrapping, which keeps
// long translations within their row. Callers that need several lines switch wrapping on
// afterwards. A null inTextId leaves the text to a component.
TextLabel* Line(GameObject& ioCard, const char* inName, const char* inTextId, float inSize,
                const Color& inColor, float inX, float inY, float inWidth, float inHeight,
                eTextAlign inAlign = eTextAlign::Left)
{
    TextLabel* label = UIBuilder::CreateLabel(ioCard, inName, "", inSize, inAlign, inColor);
    label->Style.Wrap = false;
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * 0.5f;
    Place(label->GetGameObject(), inX, inY, inWidth, inHeight);
    if (inTextId != nullptr)
    {
        TemplateText::AddDisplay(*label, inTextId);
    }
    return label;
}

// A task's card: its name, the average accuracy in large figures with its caption, the graph of the last
// results under its caption, and the average time.
template <class TAccuracy, class TTime>
TTime* TaskCard(GameObject& ioColumn, const char* inName, const char* inTitleId)
{
    // Each top follows from the one before: 40 + 64 = 104 for the figure, 104 + 110 + 16 = 230 for
    // the graph's caption, 294 for the graph and 294 + 300 + 24 = 618 for the time. The card is
    // then 618 + 64 + 40 = 722 high, so changing one part moves everything below it and resizes
    // the card.
    constexpr float FIGURE_TOP = PADDING + LINE;
    constexpr float GRAPH_CAPTION_TOP = FIGURE_TOP + 110.0f + 16.0f;
    constexpr float GRAPH_TOP = GRAPH_CAPTION_TOP + LINE;
    constexpr float TIME_TOP = GRAPH_TOP + GRAPH_HEIGHT + 24.0f;
    GameObject& card = MenuCard::Create(ioColumn, inName, TIME_TOP + LINE + PADDING);
    TextLabel* title =
        Line(card, "Title", inTitleId, UIStyle::FONT_BODY, UIStyle::PRIMARY, PADDING, PADDING, INNER, LINE);
    title->Style.Bold = true;

    TextLabel* figure =
        Line(card, "Accuracy", nullptr, 96.0f, UIStyle::TEXT, PADDING, FIGURE_TOP, INNER * 0.5f, 110.0f);
    figure->Style.Bold = true;
    // The caption takes the right half beside the figure. Its box runs from 30 to 100 within the
    // figure's 110 units, which sets it a little below the middle of the large digits.
    Line(card, "AccuracyCaption", "Statistics_AverageAccuracy", UIStyle::FONT_SMALL, UIStyle::TEXT_MUTED,
         PADDING + INNER * 0.5f, FIGURE_TOP + 30.0f, INNER * 0.5f, 70.0f, eTextAlign::Right);
    Line(card, "GraphCaption", "Statistics_LastRounds", UIStyle::FONT_SMALL, UIStyle::TEXT_MUTED, PADDING,
         GRAPH_CAPTION_TOP, INNER, LINE);
    Graph* graph = DisplayBuilder::CreateGraph(card, "Graph", GRAPH_BARS, true, INNER, GRAPH_HEIGHT);
    Place(graph->GetGameObject(), PADDING, GRAPH_TOP, INNER, GRAPH_HEIGHT);
    // Until the first result the graph's place says how to fill it.
    TextLabel* hint = Line(card, "NoResults", "Statistics_NoResults", UIStyle::FONT_BODY, UIStyle::TEXT_MUTED,
                           PADDING, GRAPH_TOP, INNER, GRAPH_HEIGHT, eTextAlign::Center);
    // Undoes the single line set by Line: the hint has the graph's whole area and may use several
    // rows.
    hint->Style.Wrap = true;
    // TAccuracy must be a component that offers SetGraph and SetEmptyHint. It receives both
    // because the graph and the hint occupy the same rectangle and should not be seen together.
    auto* accuracy = figure->GetGameObject().AddComponent<TAccuracy>();
    accuracy->SetGraph(graph);
    accuracy->SetEmptyHint(&hint->GetGameObject());

    TextLabel* time =
        Line(card, "Time", nullptr, UIStyle::FONT_BODY, UIStyle::TEXT, PADDING, TIME_TOP, INNER, LINE);
    // TTime must be a component with SetSecondText, the one setter that both time displays share.
    // The sentence around the time is still unset when this function returns.
    auto* display = time->GetGameObject().AddComponent<TTime>();
    display->SetSecondText(Text("Statistics_Seconds"));
    return display;
}

void SettingsCard(GameObject& ioColumn)
{
    // The asset that the fields of the Settings panel are bound to as well, so both lines of this
    // card concern the values edited there.
    DisplaySettings* settings = &AssetStore::Get<DisplaySettings>("DisplaySettings");
    // Two paddings, three lines and the gap before the last one: 80 + 192 + 16 = 288. The rate
    // starts at 40 + 128 + 16 = 184 and ends at 248, 40 above the lower edge.
    GameObject& card = MenuCard::Create(ioColumn, "ListSettings", 2.0f * PADDING + 3.0f * LINE + 16.0f);
    TextLabel* title = Line(card, "Title", "Statistics_WordsPerList", UIStyle::FONT_BODY, UIStyle::PRIMARY,
                            PADDING, PADDING, INNER, LINE);
    title->Style.Bold = true;
    auto* count = Line(card, "WordCount", nullptr, UIStyle::FONT_BODY, UIStyle::TEXT, PADDING, PADDING + LINE,
                       INNER, LINE)
                      ->GetGameObject()
                      .AddComponent<MemoryListWordCount>();
    count->SetWordsText(Text("Statistics_Words"));
    count->SetWordText(Text("Statistics_Word"));
    count->SetDisplaySettings(settings);
    auto* rate = Line(card, "WordDisplayRate", nullptr, UIStyle::FONT_BODY, UIStyle::TEXT, PADDING,
                      PADDING + 2.0f * LINE + 16.0f, INNER, LINE)
                     ->GetGameObject()
                     .AddComponent<MemoryListWordDisplayRate>();
    rate->SetWordDisplayRateText(Text("Statistics_WordDisplayRate"));
    rate->SetDisplaySettings(settings);
}
} // namespace

UIPanel* StatisticsPanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Statistics", "Statistics_Title", MenuPanelFrame::eArea::Main);
    GameObject& column = MenuCard::CreateColumn(*frame.Content);

    TaskCard<PlayerMemoryListAccuracy, PlayerResponseTime>(column, "MemoryList", "Statistics_MemoryList")
        ->SetAverageResponseTimeText(Text("Statistics_AverageResponseTime"));
    TaskCard<PlayerMatchingAccuracy, PlayerTiming>(column, "CardMatching", "Statistics_CardMatching")
        ->SetAverageTimingText(Text("Statistics_AverageTiming"));
    SettingsCard(column);
    return frame.Panel;
}

/*
 * Assembles widgets as small trees of UI objects, adds the component that drives each one, and
 * returns that component. The public Create methods and AttachTimer bracket their work with
 * BeginBuild and EndBuild, so the references are in place before the creation steps run; a new
 * reference has to be set between the two. GraphBarTemplate instead returns a function that Graph
 * runs later, once per bar. Many sizes are computed from the constants here and in the class, so
 * changing one also moves the parts derived from it. Vertical anchors run from 0 at the top to 1
 * at the bottom.
 */
#include "DisplayBuilder.h"

#include "Countdown.h"
#include "Graph.h"
#include "GraphBar.h"
#include "ProgressBarCircular.h"
#include "ProgressBarImage.h"
#include "SlidingNumber.h"
#include "Stopwatch.h"
#include "Timer.h"

#include "game/localization/SimpleLocalizedTextDisplay.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"

#include <algorithm>

namespace
{
constexpr float GRAPH_BAR_RADIUS = 18.0f;
constexpr float GRAPH_BASELINE = 4.0f;
constexpr float GRAPH_VALUE_FONT = 30.0f;
constexpr glm::vec2 STOPWATCH_SIZE{440.0f, 110.0f};
constexpr float STOPWATCH_ICON_WIDTH = 100.0f;
constexpr float STOPWATCH_FONT = 52.0f;
// The label's 110 at the top and the button's 130 at the bottom leave a gap of 30 between them.
constexpr glm::vec2 COUNTDOWN_SIZE{1000.0f, 270.0f};
constexpr float COUNTDOWN_LABEL_HEIGHT = 110.0f;
constexpr float COUNTDOWN_FONT = 60.0f;
constexpr glm::vec2 SKIP_SIZE{420.0f, 130.0f};
} // namespace

// Opens no build of its own: CreateProgressBar calls it inside one and then adds the bar component
// to the returned fill, not to the track. Half of BAR_HEIGHT, 22, as the corner radius makes both
// ends half circles.
GameObject& DisplayBuilder::CreateBarFill(GameObject& inParent, const std::string& inName)
{
    Image* track = UIBuilder::CreateImage(inParent, inName, TRACK_COLOR, BAR_HEIGHT * 0.5f);
    track->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {BAR_WIDTH, BAR_HEIGHT};
    GameObject* fill = UIBuilder::CreateElement(track->GetGameObject(), "Fill");
    RectTransform* transform = fill->GetComponent<RectTransform>();
    transform->Stretch();
    // The bar's scale shortens the fill toward its left end.
    transform->Pivot = {0.0f, 0.5f};
    ProgressBarImage* image = fill->AddComponent<ProgressBarImage>();
    image->CornerRadius = BAR_HEIGHT * 0.5f;
    auto* gradient = fill->AddComponent<UIGradient>();
    gradient->FirstColor = BAR_LEFT_COLOR;
    gradient->SecondColor = BAR_RIGHT_COLOR;
    return *fill;
}

// The ring is three stacked shapes: a full disc as the track, the radial fill over it, and a
// smaller disc that covers the middle. With inSize 200 the radius is 100 and the thickness 24, so
// the hole has radius 76 and a band 24 wide stays visible.
ProgressBarCircular* DisplayBuilder::CreateCircularProgressBar(GameObject& inParent,
                                                               const std::string& inName, float inSize)
{
    Scene& scene = inParent.GetScene();
    scene.BeginBuild();
    const float radius = inSize * 0.5f;
    Image* ring = UIBuilder::CreateImage(inParent, inName, TRACK_COLOR, radius);
    ring->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {inSize, inSize};
    Image* fill = UIBuilder::CreateImage(ring->GetGameObject(), "Fill", RING_COLOR, radius);
    fill->GetGameObject().GetComponent<RectTransform>()->Stretch();
    fill->Fill = {eFillMethod::Radial, 1.0f, eFillOrigin::Top, true};
    auto* bar = fill->GetGameObject().AddComponent<ProgressBarCircular>();
    // Scales the band with the widget: at an inSize of 100 it is 24 * 100 / 200 = 12.
    const float thickness = RING_THICKNESS * inSize / RING_SIZE;
    Image* hole = UIBuilder::CreateImage(ring->GetGameObject(), "Hole", UIStyle::SURFACE, radius - thickness);
    hole->GetGameObject().GetComponent<RectTransform>()->Stretch(thickness, thickness, thickness, thickness);
    TextLabel* figure = UIBuilder::CreateLabel(hole->GetGameObject(), "Figure", "", inSize * 0.24f,
                                               eTextAlign::Center, UIStyle::TEXT);
    figure->Style.Bold = true;
    figure->Style.Wrap = false;
    figure->ShrinkToFit = true;
    // At size 200 the figure starts at 48 and may shrink to 24 when its text is too long for one
    // line.
    figure->MinimumSize = inSize * 0.12f;
    figure->GetGameObject().GetComponent<RectTransform>()->Stretch(thickness * 0.5f, 0.0f, thickness * 0.5f,
                                                                   0.0f);
    scene.EndBuild();
    return bar;
}

Template DisplayBuilder::GraphBarTemplate(float inBarWidth)
{
    // The width is captured by value because the function runs after GraphBarTemplate has
    // returned.
    return [inBarWidth](Scene&, GameObject* inParent) -> GameObject*
    {
        Image* column = UIBuilder::CreateImage(*inParent, "Bar", GRAPH_PLAIN_COLOR, GRAPH_BAR_RADIUS);
        GameObject& object = column->GetGameObject();
        // The column starts without height; Graph::Show sets SizeDelta.y from the value once the
        // bar exists.
        object.GetComponent<RectTransform>()->SizeDelta = {inBarWidth, 0.0f};
        // The value stands on top of the bar, wider than it so that "100" fits a narrow bar.
        TextLabel* value = UIBuilder::CreateLabel(object, "Value", "", GRAPH_VALUE_FONT, eTextAlign::Center,
                                                  UIStyle::TEXT_MUTED);
        value->Style.Bold = true;
        value->Style.Wrap = false;
        value->ShrinkToFit = true;
        value->MinimumSize = GRAPH_VALUE_FONT * 0.6f;
        // Anchored to the column's top centre and moved up by its own height, the label rises with
        // the bar. At a bar width of 72 it is 88 wide, the same as the distance from one bar to
        // the next, so neighbouring labels meet without overlapping.
        value->GetGameObject().GetComponent<RectTransform>()->Place(
            {0.5f, 0.0f}, {0.0f, -GRAPH_LABEL_HEIGHT}, {inBarWidth + GRAPH_BAR_SPACING, GRAPH_LABEL_HEIGHT});
        auto* bar = object.AddComponent<GraphBar>();
        bar->SetImage(column);
        bar->SetText(value);
        // The bar blends between these two colours only when the Graph has _useColors set;
        // otherwise the column keeps GRAPH_PLAIN_COLOR.
        bar->SetEmptyColor(GRAPH_EMPTY_COLOR);
        bar->SetFullColor(GRAPH_FULL_COLOR);
        return &object;
    };
}

Graph* DisplayBuilder::CreateGraph(GameObject& inParent, const std::string& inName, int inMaxGraphBars,
                                   bool inUseColors, float inWidth, float inHeight)
{
    Scene& scene = inParent.GetScene();
    scene.BeginBuild();
    GameObject* root = UIBuilder::CreateElement(inParent, inName);
    root->GetComponent<RectTransform>()->SizeDelta = {inWidth, inHeight};
    Image* baseline =
        UIBuilder::CreateImage(*root, "Baseline", UIStyle::FIELD_OUTLINE, GRAPH_BASELINE * 0.5f);
    baseline->GetGameObject().GetComponent<RectTransform>()->StretchWidth(1.0f, 0.0f, GRAPH_BASELINE);
    GameObject* bars = UIBuilder::CreateElement(*root, "Bars");
    // Leaves 56 at the top for the value above a full bar and 4 at the bottom for the base line.
    // The default height of 440 thus gives 380 for a value of 1.
    bars->GetComponent<RectTransform>()->Stretch(0.0f, GRAPH_LABEL_HEIGHT, 0.0f, GRAPH_BASELINE);
    auto* layout = bars->AddComponent<HorizontalLayoutGroup>();
    layout->ChildAlignment = eChildAlignment::LowerCenter;
    // The same spacing goes into the width below: twelve bars in 920 get (920 - 16 * 11) / 12 = 62
    // each, while ten would get 77.6 and are held to 72. A maximum of 0 divides by 1 instead of 0.
    layout->Spacing = GRAPH_BAR_SPACING;
    // Ten bars fit the default width; narrower graphs get narrower bars.
    const float barWidth = std::min(GRAPH_BAR_WIDTH, (inWidth - GRAPH_BAR_SPACING * (inMaxGraphBars - 1)) /
                                                         static_cast<float>(std::max(inMaxGraphBars, 1)));
    auto* graph = root->AddComponent<Graph>();
    graph->SetGraphBarTemplate(GraphBarTemplate(barWidth));
    graph->SetContainer(bars->GetComponent<RectTransform>());
    graph->SetMaxGraphBars(inMaxGraphBars);
    graph->SetUseColors(inUseColors);
    scene.EndBuild();
    return graph;
}

SlidingNumber* DisplayBuilder::CreateSlidingNumber(GameObject& inParent, const std::string& inName,
                                                   float inFontSize)
{
    Scene& scene = inParent.GetScene();
    scene.BeginBuild();
    TextLabel* label = UIBuilder::CreateLabel(inParent, inName, "0", inFontSize, eTextAlign::Center);
    label->Style.Bold = true;
    label->Style.Wrap = false;
    label->ShrinkToFit = true;
    label->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {inFontSize * 6.0f, inFontSize * 1.5f};
    auto* number = label->GetGameObject().AddComponent<SlidingNumber>();
    scene.EndBuild();
    return number;
}

// Expects the bar on the fill object whose parent is the widget's root, as the two Create methods
// build it; a bar without a parent gets the Timer on its own object.
Timer* DisplayBuilder::AttachTimer(ProgressBar& inBar)
{
    GameObject* fill = &inBar.GetGameObject();
    GameObject& root = fill->Parent() != nullptr ? *fill->Parent() : *fill;
    Scene& scene = root.GetScene();
    scene.BeginBuild();
    // A timer's bar follows the time exactly; an eased one would trail a bar set every frame.
    inBar.SetSmoothLerp(false);
    auto* timer = root.AddComponent<Timer>();
    // Uses the image the bar already refers to and falls back to the Image on the bar's own object
    // when there is none.
    timer->SetTimerImage(inBar.GetImage() ? inBar.GetImage() : Handle<Image>(fill->GetComponent<Image>()));
    timer->SetTimerProgressBar(&inBar);
    scene.EndBuild();
    return timer;
}

Stopwatch* DisplayBuilder::CreateStopwatch(GameObject& inParent, const std::string& inName,
                                           const SimpleLocalizedText* inSecondText, bool inPrettyDisplay)
{
    Scene& scene = inParent.GetScene();
    scene.BeginBuild();
    Image* pill = UIBuilder::CreateImage(inParent, inName, UIStyle::SELECTED_ITEM, STOPWATCH_SIZE.y * 0.5f);
    GameObject& object = pill->GetGameObject();
    object.GetComponent<RectTransform>()->SizeDelta = STOPWATCH_SIZE;
    TextLabel* icon = UIBuilder::CreateLabel(object, "Icon", "⏱️", STOPWATCH_FONT);
    icon->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {24.0f, 0.0f},
                                                               {STOPWATCH_ICON_WIDTH, STOPWATCH_SIZE.y});
    TextLabel* time =
        UIBuilder::CreateLabel(object, "Time", "", STOPWATCH_FONT, eTextAlign::Center, UIStyle::PRIMARY);
    time->Style.Bold = true;
    time->Style.Wrap = false;
    time->ShrinkToFit = true;
    // The left inset of 124 clears the icon, which starts at 24 and is 100 wide; with 32 on the
    // right the time gets 284 of the 440.
    time->GetGameObject().GetComponent<RectTransform>()->Stretch(24.0f + STOPWATCH_ICON_WIDTH, 0.0f, 32.0f,
                                                                 0.0f);
    auto* stopwatch = object.AddComponent<Stopwatch>();
    stopwatch->SetText(time);
    stopwatch->SetSecondText(inSecondText);
    stopwatch->SetPrettyDisplay(inPrettyDisplay);
    scene.EndBuild();
    return stopwatch;
}

Countdown* DisplayBuilder::CreateCountdown(GameObject& inParent, const std::string& inName,
                                           const SimpleLocalizedText* inTimeRemainingText,
                                           const SimpleLocalizedText* inSkipText,
                                           const SimpleLocalizedText* inPopupTitle,
                                           const SimpleLocalizedText* inPopupDescription)
{
    Scene& scene = inParent.GetScene();
    scene.BeginBuild();
    GameObject* root = UIBuilder::CreateElement(inParent, inName);
    root->GetComponent<RectTransform>()->SizeDelta = COUNTDOWN_SIZE;
    TextLabel* label = UIBuilder::CreateLabel(*root, "Label", "", COUNTDOWN_FONT, eTextAlign::Center);
    label->Style.Bold = true;
    label->Style.Wrap = false;
    // Some languages say it at length.
    label->ShrinkToFit = true;
    label->MinimumSize = COUNTDOWN_FONT * 0.5f;
    label->GetGameObject().GetComponent<RectTransform>()->StretchWidth(0.0f, 0.0f, COUNTDOWN_LABEL_HEIGHT);

    // A quiet button: skipping is allowed, not suggested.
    Button* skip = UIBuilder::CreateButton(*root, "Skip", "", UIStyle::SURFACE, UIStyle::PRIMARY);
    Image* background = skip->GetGameObject().GetComponent<Image>();
    background->OutlineWidth = UIStyle::OUTLINE_WIDTH;
    background->OutlineColor = UIStyle::FIELD_OUTLINE;
    skip->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, 0.0f}, SKIP_SIZE);
    // The button is created with an empty text, and the display component added to its "Label"
    // child supplies the real one, so this relies on CreateButton giving the child that name.
    GameObject* skipLabel = skip->GetGameObject().FindChild("Label");
    skipLabel->AddComponent<SimpleLocalizedTextDisplay>()->SetLocalizedText(inSkipText);

    auto* countdown = root->AddComponent<Countdown>();
    countdown->SetText(label);
    countdown->SetTimeRemainingText(inTimeRemainingText);
    countdown->SetSkipButton(skip);
    countdown->SetPopupTitle(inPopupTitle);
    countdown->SetPopupDescription(inPopupDescription);
    scene.EndBuild();
    return countdown;
}

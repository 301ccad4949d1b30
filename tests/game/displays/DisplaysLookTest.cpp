/*
 * Draws the finished displays without a window and checks that they appear, and that their words
 * fit, inside their boxes. One fixture sets four widgets on a white card and compares the captured
 * pixels with that white. The other starts the game's assets, picks one of four languages, lets
 * the time keepers run and measures their labels with the renderer. Both draw at half the
 * reference size, so canvas bounds must be halved before they are used on pixels. The saved
 * pictures are for looking at; the checks read the captured frame or the measured text.
 */
#include "DisplayTestFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIStyle.h"
#include "game/displays/Countdown.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/Graph.h"
#include "game/displays/ProgressBarCircular.h"
#include "game/displays/ProgressBarLevelUp.h"
#include "game/displays/SlidingNumber.h"
#include "game/displays/Stopwatch.h"
#include "game/localization/LanguageNames.h"
#include "game/localization/SimpleLocalizedText.h"
#include "scenes/GameStartup.h"
#include "tests/engine/render/FrameProbe.h"

#include <string>

namespace
{
// Every display on one white card at half the reference size, drawn the way a screen draws them: each widget
// draws inside its own box and leaves the card around it untouched.
class DisplaysLookTest : public DisplayTest
{
protected:
    glm::ivec2 OutputSize() const override { return {540, 960}; }

    void SetUp() override
    {
        DisplayTest::SetUp();
        Image* card = UIBuilder::CreateImage(Canvas(), "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
        card->ShadowOffset = UIStyle::SHADOW_OFFSET;
        // The offset counts down from the top centre, so the card covers 120 to 1620 in canvas
        // units. The widgets below are placed relative to the card, not to the canvas.
        card->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 120.0f},
                                                                   {1000.0f, 1500.0f});
        _card = &card->GetGameObject();

        _bar = DisplayBuilder::CreateProgressBar<ProgressBarLevelUp>(*_card, "XP");
        // The bar's and the ring's components sit on a child of their widget, so the parent is
        // what has to be moved and measured. The number and the graph sit on the widget's own
        // object.
        PlaceAt(_bar->GetGameObject().Parent(), {0.0f, 120.0f});
        _bar->SetSmoothLerp(false);
        _bar->SetProgress(0.65f);

        _ring = DisplayBuilder::CreateCircularProgressBar(*_card, "Ring");
        PlaceAt(_ring->GetGameObject().Parent(), {-240.0f, 300.0f});
        _ring->SetProgress(0.7f);
        _ring->GetGameObject()
            .Parent()
            ->FindChild("Hole")
            ->FindChild("Figure")
            ->GetComponent<TextLabel>()
            ->SetText("3");

        _number = DisplayBuilder::CreateSlidingNumber(*_card, "Diamonds");
        PlaceAt(&_number->GetGameObject(), {200.0f, 340.0f});
        _number->SetAdditionalCharacter("💎 ");
        _number->SetNumber(1250.0f);

        _graph = DisplayBuilder::CreateGraph(*_card, "Graph", 10, true);
        PlaceAt(&_graph->GetGameObject(), {0.0f, 620.0f});
        // Eleven values go to a graph that holds ten bars, so the oldest, 0.4, is left out.
        _graph->Show({0.4f, 0.55f, 0.3f, 0.7f, 0.65f, 0.8f, 0.9f, 0.75f, 1.0f, 0.0f, 0.85f});
        // The picture is taken after these frames, and by then the sliding number must have
        // arrived at 1250, as the test below reads its text.
        Frame(60);
        TheRenderer().SavePng(PictureFolder() + "/displays_look.png");
    }

    static void PlaceAt(GameObject* inObject, glm::vec2 inTopCentre)
    {
        // The widget keeps the size its builder gave it; only the anchor and the offset change.
        RectTransform* transform = inObject->GetComponent<RectTransform>();
        transform->Place({0.5f, 0.0f}, inTopCentre, transform->SizeDelta);
    }

    // The widget's box in output pixels (half the reference size).
    static Rect Pixels(const GameObject* inObject)
    {
        // A box at 100 that is 900 wide on the canvas starts at pixel 50 and is 450 wide in the
        // captured frame.
        const Rect bounds = inObject->GetComponent<RectTransform>()->CanvasBounds();
        return {bounds.X * 0.5f, bounds.Y * 0.5f, bounds.W * 0.5f, bounds.H * 0.5f};
    }

    GameObject* _card = nullptr;
    ProgressBarLevelUp* _bar = nullptr;
    ProgressBarCircular* _ring = nullptr;
    SlidingNumber* _number = nullptr;
    Graph* _graph = nullptr;
};

TEST_F(DisplaysLookTest, EveryWidgetDrawsInsideItsBoxOnTheCard)
{
    const FrameProbe frame(TheRenderer().CaptureFrame());
    const Rgba white{255, 255, 255, 255};
    for (const GameObject* widget : {_bar->GetGameObject().Parent(), _ring->GetGameObject().Parent(),
                                     static_cast<GameObject*>(&_number->GetGameObject()),
                                     static_cast<GameObject*>(&_graph->GetGameObject())})
    {
        SCOPED_TRACE(widget->Name());
        const Rect box = Pixels(widget);
        // More than 2 percent of the box must differ from white: in a box of 200 by 50 pixels,
        // more than 200 pixels. That is enough to catch a widget that drew nothing without fixing
        // how it looks.
        EXPECT_GT(frame.CountDifferent(box, white), static_cast<int>(box.W * box.H * 0.02f));
    }
    EXPECT_EQ(_number->GetGameObject().GetComponent<TextLabel>()->Text(), "💎 1250");
    // The diamond is drawn in colour.
    EXPECT_GT(frame.CountColorful(Pixels(&_number->GetGameObject())), 50);
    // Between the bar and the ring the card is blank.
    const Rect bar = Pixels(_bar->GetGameObject().Parent());
    const Rect ring = Pixels(_ring->GetGameObject().Parent());
    // The strip starts 2 pixels below the bar and ends 2 above the ring, so blended edge pixels do
    // not count. With the bar ending at 100 and the ring starting at 150, it covers 102 to 148. It
    // is only as wide as the bar.
    EXPECT_EQ(frame.CountDifferent({bar.X, bar.Bottom() + 2.0f, bar.W, ring.Y - bar.Bottom() - 4.0f}, white),
              0);
}

// The displays with words, in each of the four languages: every text is whole in its box.
class TimeKeepersLookTest : public DisplayTest, public ::testing::WithParamInterface<eLanguage>
{
protected:
    glm::ivec2 OutputSize() const override { return {540, 960}; }

    static const SimpleLocalizedText* Text(const std::string& inId)
    {
        // This is the address of the store's own object, so the displays refer to it and must not
        // delete it.
        return &AssetStore::Get<SimpleLocalizedText>(inId);
    }
};

TEST_P(TimeKeepersLookTest, LabelsFitTheirBoxesInEveryLanguage)
{
    // The order matters: the game starts before Text looks up an asset, and the language is set
    // before the displays are built, so they are created in the language under test.
    GameStartup::Start(SOLVENNE_ASSET_DIR);
    PlayerData::SetDisplayLanguage(GetParam());
    Image* card = UIBuilder::CreateImage(Canvas(), "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 200.0f},
                                                               {1040.0f, 900.0f});
    GameObject& parent = card->GetGameObject();
    Countdown* countdown = DisplayBuilder::CreateCountdown(
        parent, "Countdown", Text("Matching_TimeRemaining"), Text("Matching_Skip"),
        Text("Popup_SkipCountdownTitle"), Text("Popup_SkipCountdownDescription"));
    countdown->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 60.0f},
                                                                    {1000.0f, 270.0f});
    Stopwatch* plain =
        DisplayBuilder::CreateStopwatch(parent, "Answer Time", Text("MemoryList_Seconds"), false);
    plain->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 420.0f},
                                                                {440.0f, 110.0f});
    Stopwatch* pretty = DisplayBuilder::CreateStopwatch(parent, "Play Time", nullptr, true);
    pretty->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 580.0f},
                                                                 {440.0f, 110.0f});
    Frame();
    countdown->StartCountdown(3.5f);
    plain->StartTimer();
    pretty->StartTimer();
    Frame(150);
    // Only this stopwatch is stopped, so the labels measured below come from both a stopped and a
    // running one.
    plain->StopTimer();
    TheRenderer().SavePng(PictureFolder() + "/displays_time_keepers_" + EnumName(GetParam()) + ".png");

    for (const TextLabel* label :
         {countdown->Text(), plain->Text(), pretty->Text(),
          countdown->GetGameObject().FindChild("Skip")->FindChild("Label")->GetComponent<TextLabel>()})
    {
        SCOPED_TRACE(label->GetGameObject().Path() + ": " + label->Text());
        EXPECT_FALSE(label->Text().empty());
        // A copy, so that setting the fitted size below leaves the label's own style as it was.
        TextStyle style = label->Style;
        const glm::vec2 box = label->GetGameObject().GetComponent<RectTransform>()->Size();
        // The label is only read here, but FittedSize is not a const method, hence the cast. It
        // gives the text size to use for this box, and the measuring below repeats the check with
        // that size.
        style.Size = const_cast<TextLabel*>(label)->FittedSize(TheRenderer(), box);
        // The fitted size may not go below the label's minimum. A text too long even at the
        // minimum size would show up as a measured width or height beyond the box.
        EXPECT_GE(style.Size, label->MinimumSize);
        const glm::vec2 measured = TheRenderer().MeasureText(label->Text(), style);
        // Half a canvas unit is left for rounding in the measured width and height.
        EXPECT_LE(measured.x, box.x + 0.5f);
        EXPECT_LE(measured.y, box.y + 0.5f);
    }
}

// The name function puts the language into the test's name in place of a bare index. The same name
// ends the picture's file name, so the four runs do not overwrite each other's picture.
INSTANTIATE_TEST_SUITE_P(Languages, TimeKeepersLookTest,
                         ::testing::Values(eLanguage::English, eLanguage::Chinese, eLanguage::Malay,
                                           eLanguage::Tamil),
                         [](const ::testing::TestParamInfo<eLanguage>& inInfo)
                         { return EnumName(inInfo.param); });
} // namespace

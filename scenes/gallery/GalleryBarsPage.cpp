/*
 * Stacks three cards down one page and wires their buttons. The first two builders take the y of
 * their card's top and return its bottom edge, so Build only adds the gaps and hands the result
 * on. Widgets come from DisplayBuilder and are positioned through GalleryLayout. For the progress
 * and level-up cards a component on the section is then given pointers to the widgets, while the
 * sliding number is driven straight from its button's listener.
 */
#include "GalleryBarsPage.h"

#include "GalleryExperience.h"
#include "GalleryLayout.h"
#include "GalleryProgressDemo.h"

#include "game/displays/DisplayBuilder.h"
#include "game/displays/ProgressBarCircular.h"
#include "game/displays/ProgressBarLevelUp.h"
#include "game/displays/SlidingNumber.h"
#include "game/profile/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"

#include <string>

namespace
{
using L = GalleryLayout;
// Width of a row that spans the card, with one inset left free on either side.
constexpr float WIDTH = L::CARD_WIDTH - 2.0f * L::INSET;
// Width of one of two columns. Three insets are taken off: left, between and right, so the second
// column starts at 2 * INSET + HALF.
constexpr float HALF = (L::CARD_WIDTH - 3.0f * L::INSET) / 2.0f;
// Feeds both the button's text and its listener, so the two cannot disagree.
constexpr int XP_GAIN = 60;
// The button's text spells out 250 by itself, so a change here has to be made there too.
constexpr float DIAMOND_GAIN = 250.0f;

float BuildProgress(GameObject& ioPage, float inY)
{
    constexpr float HEIGHT = 560.0f;
    GameObject& section =
        L::Section(ioPage, "Progress", "Progress bars", L::MARGIN, inY, L::CARD_WIDTH, HEIGHT);
    ProgressBar* bar = DisplayBuilder::CreateProgressBar(section, "Bar");
    // The component sits one level below the widget's root, so its parent is what has to be placed
    // for the whole widget to move.
    GameObject& barRoot = *bar->GetGameObject().Parent();
    L::PlaceWidget(barRoot, (L::CARD_WIDTH - DisplayBuilder::BAR_WIDTH) / 2.0f, L::CONTENT_TOP + 20.0f);
    ProgressBarCircular* ring = DisplayBuilder::CreateCircularProgressBar(section, "Ring");
    GameObject& ringRoot = *ring->GetGameObject().Parent();
    L::PlaceWidget(ringRoot, L::INSET, 170.0f);
    // Found by name through two levels without null checks, so it depends on the ring being built
    // with a Hole child that holds a Figure label.
    TextLabel* figure = ringRoot.FindChild("Hole")->FindChild("Figure")->GetComponent<TextLabel>();
    L::Note(section, "Note",
            "Both follow one value: the bar eases toward it; the ring turns its direction each time it runs "
            "empty.",
            2.0f * L::INSET + DisplayBuilder::RING_SIZE, 190.0f, WIDTH - L::INSET - DisplayBuilder::RING_SIZE,
            160.0f);

    // Both buttons below call this one component, which holds the bar, the ring and the figure
    // together.
    auto* demo = section.AddComponent<GalleryProgressDemo>();
    demo->Bar = bar;
    demo->Ring = ring;
    demo->Figure = figure;
    L::ActionButton(section, "Less", "− 25 %", L::INSET, 410.0f, HALF, 110.0f)
        .OnClick.AddPersistentListener(demo, &GalleryProgressDemo::Less);
    L::ActionButton(section, "More", "+ 25 %", 2.0f * L::INSET + HALF, 410.0f, HALF, 110.0f)
        .OnClick.AddPersistentListener(demo, &GalleryProgressDemo::More);
    return inY + HEIGHT;
}

float BuildLevelUp(GameObject& ioPage, float inY)
{
    constexpr float HEIGHT = 400.0f;
    GameObject& section =
        L::Section(ioPage, "Level Up", "Level-up bar", L::MARGIN, inY, L::CARD_WIDTH, HEIGHT);
    auto* experience = section.AddComponent<GalleryExperience>();
    // The label is created with the current text already in it, since FigureText is static and
    // needs no component state.
    TextLabel* figure = UIBuilder::CreateLabel(section, "Figure", GalleryExperience::FigureText(),
                                               UIStyle::FONT_BODY, eTextAlign::Left);
    figure->Style.Bold = true;
    L::PlaceAt(figure->GetGameObject(), L::INSET, L::CONTENT_TOP, WIDTH, 60.0f);
    ProgressBarLevelUp* bar = DisplayBuilder::CreateProgressBar<ProgressBarLevelUp>(section, "Bar");
    bar->SetControlsLevelUp(true);
    L::PlaceWidget(*bar->GetGameObject().Parent(), (L::CARD_WIDTH - DisplayBuilder::BAR_WIDTH) / 2.0f,
                   170.0f);
    experience->Bar = bar;
    experience->Figure = figure;
    // The listener changes only GameData and captures nothing, so it holds no pointer to the bar
    // or the label.
    L::ActionButton(section, "Gain XP", "Gain " + std::to_string(XP_GAIN) + " XP", L::INSET, 250.0f, WIDTH,
                    110.0f)
        .OnClick.AddPersistentListener([] { GameData::IncreaseXP(XP_GAIN); });
    return inY + HEIGHT;
}

void BuildSlidingNumber(GameObject& ioPage, float inY)
{
    constexpr float HEIGHT = 300.0f;
    GameObject& section =
        L::Section(ioPage, "Sliding Number", "Sliding number", L::MARGIN, inY, L::CARD_WIDTH, HEIGHT);
    SlidingNumber* number = DisplayBuilder::CreateSlidingNumber(section, "Diamonds");
    L::PlaceWidget(number->GetGameObject(), L::INSET, L::CONTENT_TOP + 20.0f);
    number->SetAdditionalCharacter("💎 ");
    number->SetWholeNumbers(true);
    number->SetNumber(1250.0f);
    // The listener keeps a handle instead of the raw pointer, so it can test at press time whether
    // the number still exists and do nothing if not.
    const Handle<SlidingNumber> handle(number);
    L::ActionButton(section, "Add Diamonds", "+ 250 💎", 2.0f * L::INSET + HALF, L::CONTENT_TOP + 40.0f, HALF,
                    110.0f)
        .OnClick.AddPersistentListener(
            [handle]
            {
                if (SlidingNumber* diamonds = handle.Get())
                {
                    // From the starting 1250, the first press asks for 1250 + 250 = 1500.
                    diamonds->AddToNumber(DIAMOND_GAIN);
                }
            });
}
} // namespace

GameObject& GalleryBarsPage::Build(GameObject& ioCanvas)
{
    GameObject& page = *UIBuilder::CreateElement(ioCanvas, NAME);
    page.GetComponent<RectTransform>()->Stretch();
    // With heights of 560 and 400 and gaps of 24, the cards start at PAGE_TOP, PAGE_TOP + 584 and
    // PAGE_TOP + 1008, and the last one ends at PAGE_TOP + 1308.
    float y = BuildProgress(page, L::PAGE_TOP) + 24.0f;
    y = BuildLevelUp(page, y) + 24.0f;
    BuildSlidingNumber(page, y);
    return page;
}

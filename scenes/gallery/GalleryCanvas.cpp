/*
 * Builds the gallery's canvas: a header that stays, the sections of the first page directly on the
 * canvas, and further pages from their own builders. The section builders place their objects at
 * fixed reference units and return the object to be shown or hidden as a whole. Where a section
 * has behaviour, a component on it receives pointers to the widgets it works with. Build then
 * pairs the page objects with the header's tabs by index, registers them with GalleryPages and
 * shows the first. The board of cards has to be in the scene beforehand to be part of that page.
 */
#include "GalleryCanvas.h"

#include "GalleryBarsPage.h"
#include "GalleryBoardBuilder.h"
#include "GalleryControls.h"
#include "GalleryFills.h"
#include "GalleryGraphPage.h"
#include "GalleryLanguageSwitch.h"
#include "GalleryLayout.h"
#include "GalleryMessagesPage.h"
#include "GalleryPages.h"
#include "GalleryPanels.h"
#include "GalleryPopupPage.h"
#include "GalleryTimersPage.h"

#include "game/localization/Language.h"
#include "game/localization/LanguagePack.h"

#include "engine/core/AssetStore.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/common/UIAnimatorSequence.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
using L = GalleryLayout;
// Short names for the shared layout values, so these sections keep the same margins and insets as
// the other pages.
constexpr float MARGIN = L::MARGIN;
constexpr float SCREEN_WIDTH = L::SCREEN_WIDTH;
constexpr float CARD_WIDTH = L::CARD_WIDTH;
constexpr float INSET = L::INSET;
constexpr float ROW_GAP = L::ROW_GAP;

const Color HEADER_LEFT = Color::FromBytes(94, 76, 222);
const Color HEADER_RIGHT = Color::FromBytes(236, 96, 170);
const Color BAR_LEFT = Color::FromBytes(255, 154, 72);
// Equal to HEADER_RIGHT but separate, so the bar can be recoloured without touching the header.
const Color BAR_RIGHT = Color::FromBytes(236, 96, 170);
const Color RING_COLOR = Color::FromBytes(62, 190, 150);
// The empty part of a bar or ring, and the ground of the list: a shade darker than the white cards.
const Color TRACK_COLOR = Color::FromBytes(233, 229, 246);

// The header: the title, the round buttons of the display languages and a tab for each page.
GameObject& BuildHeader(GameObject& ioCanvas)
{
    Image* header = UIBuilder::CreateImage(ioCanvas, "Header", Color{});
    GameObject& object = header->GetGameObject();
    L::PlaceAt(object, 0.0f, 0.0f, SCREEN_WIDTH, 200.0f);
    auto* gradient = object.AddComponent<UIGradient>();
    gradient->FirstColor = HEADER_LEFT;
    gradient->SecondColor = HEADER_RIGHT;

    TextLabel* title = UIBuilder::CreateLabel(object, "Title", "Solvenne", 64.0f, eTextAlign::Left,
                                              UIStyle::TEXT_ON_PRIMARY);
    title->Style.Bold = true;
    L::PlaceAt(title->GetGameObject(), 48.0f, 14.0f, 330.0f, 90.0f);
    TextLabel* subtitle = UIBuilder::CreateLabel(object, "Subtitle", "Control gallery 🎨", 30.0f,
                                                 eTextAlign::Left, UIStyle::TEXT_ON_PRIMARY.WithAlpha(0.85f));
    subtitle->Style.Wrap = false;
    // With wrapping off, a subtitle wider than its 300 units is made smaller instead of running on
    // toward the language buttons.
    subtitle->ShrinkToFit = true;
    L::PlaceAt(subtitle->GetGameObject(), 372.0f, 40.0f, 300.0f, 44.0f);

    // Without a stored language pack the header is still built, only without the buttons and the
    // switch component.
    if (const LanguagePack* pack = AssetStore::Find<LanguagePack>("Languages"))
    {
        auto* languages = object.AddComponent<GalleryLanguageSwitch>();
        constexpr float SIZE = 76.0f;
        constexpr float GAP = 14.0f;
        // Right-aligns a row of exactly four buttons: 4 * 76 + 3 * 14 = 346 units back from the
        // right margin. The pack's size is not consulted, so a pack with more or fewer languages
        // would not end at the margin.
        float x = SCREEN_WIDTH - MARGIN - 4.0f * SIZE - 3.0f * GAP;
        for (const Language* language : pack->Languages)
        {
            Button* button = UIBuilder::CreateButton(object, "Language " + language->Id(),
                                                     language->LanguageIconText(), UIStyle::SURFACE);
            // Half the side length as the radius turns the square button into a circle.
            button->GetGameObject().GetComponent<Image>()->CornerRadius = SIZE * 0.5f;
            button->GetGameObject().GetComponent<Image>()->ShadowOffset = 0.0f;
            L::PlaceAt(button->GetGameObject(), x, 22.0f, SIZE, SIZE);
            auto* label = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
            label->Style.Size = 36.0f;
            label->Style.Bold = true;
            label->GetGameObject().GetComponent<RectTransform>()->Stretch();
            // The switch learns of the buttons in the pack's order, the same order in which they
            // stand from left to right.
            languages->AddButton(*button);
            x += SIZE + GAP;
        }
    }
    return object;
}

// The tabs along the header's foot, one per page name, the same width each.
std::vector<Button*> BuildTabs(GameObject& ioHeader, const std::vector<std::string>& inNames)
{
    constexpr float GAP = 12.0f;
    const float count = static_cast<float>(inNames.size());
    // Splits what the gaps leave over: six names have five gaps, so 60 units go to gaps and the
    // rest is divided by six. More pages make narrower tabs, not a longer row.
    const float width = (CARD_WIDTH - GAP * (count - 1.0f)) / count;
    std::vector<Button*> tabs;
    float x = MARGIN;
    for (const std::string& name : inNames)
    {
        // The object is named after the page with " Tab" added, while the visible text is the bare
        // page name.
        Button* tab =
            UIBuilder::CreateButton(ioHeader, name + " Tab", name, UIStyle::SURFACE, UIStyle::PRIMARY);
        tab->GetGameObject().GetComponent<Image>()->CornerRadius = 28.0f;
        tab->GetGameObject().GetComponent<Image>()->ShadowOffset = 0.0f;
        L::PlaceAt(tab->GetGameObject(), x, 120.0f, width, 60.0f);
        auto* label = tab->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
        label->Style.Size = 28.0f;
        label->Style.Wrap = false;
        label->ShrinkToFit = true;
        // Long page names may shrink from 28 down to 20, so that they stay readable when the tabs
        // get narrow.
        label->MinimumSize = 20.0f;
        label->GetGameObject().GetComponent<RectTransform>()->Stretch(8.0f, 0.0f, 8.0f, 0.0f);
        // Keeps the order of inNames, because Build matches tabs and pages by index.
        tabs.push_back(tab);
        x += width + GAP;
    }
    return tabs;
}

GameObject& BuildLanguages(GameObject& ioCanvas)
{
    struct Line
    {
        const char* Name;
        const char* Tag;
        const char* Text;
    };
    const Line lines[] = {{"English", "EN", "Hello! Ready to remember? 🧠"},
                          {"Chinese", "中文", "你好！准备好记忆了吗？🍎"},
                          {"Malay", "MS", "Helo! Sedia untuk mengingat? 🌻"},
                          {"Tamil", "தமிழ்", "வணக்கம்! நினைவில் கொள்வோமா? 🐶"}};
    // Starts 24 below the 200 unit header and ends at 600, which leaves the same 24 before the
    // controls at 624.
    GameObject& section =
        L::Section(ioCanvas, "Languages", "Four languages", MARGIN, 224.0f, CARD_WIDTH, 376.0f);
    const float rowWidth = CARD_WIDTH - 2.0f * INSET;
    // Rows are 60 high in steps of 70, so the four start at 84, 154, 224 and 294. The last ends at
    // 354 inside the card's 376; a fifth would need a taller card and the sections below moved
    // down.
    float y = 84.0f;
    for (const Line& line : lines)
    {
        GameObject* row = UIBuilder::CreateElement(section, line.Name);
        L::PlaceAt(*row, INSET, y, rowWidth, 60.0f);
        Image* tag = UIBuilder::CreateImage(*row, "Tag", UIStyle::SELECTED_ITEM, 30.0f);
        L::PlaceAt(tag->GetGameObject(), 0.0f, 0.0f, 130.0f, 60.0f);
        TextLabel* tagText = UIBuilder::CreateLabel(tag->GetGameObject(), "Label", line.Tag, 28.0f,
                                                    eTextAlign::Center, UIStyle::PRIMARY);
        tagText->Style.Bold = true;
        tagText->GetGameObject().GetComponent<RectTransform>()->Stretch();
        TextLabel* text = UIBuilder::CreateLabel(*row, "Text", line.Text, 42.0f, eTextAlign::Left);
        text->Style.Wrap = false;
        text->ShrinkToFit = true;
        // The tag is 130 wide and 26 units stay free after it; the text gets the remainder of the
        // row and shrinks if a translation is longer.
        L::PlaceAt(text->GetGameObject(), 156.0f, 0.0f, rowWidth - 156.0f, 60.0f);
        y += 70.0f;
    }
    return section;
}

GameObject& BuildControls(GameObject& ioCanvas)
{
    constexpr float ROW_HEIGHT = 104.0f;
    constexpr float LEFT_WIDTH = 440.0f;
    // The right column starts after the left inset, the left column and one more inset, and
    // RIGHT_WIDTH takes what is left before the last inset.
    constexpr float RIGHT_X = INSET + LEFT_WIDTH + INSET;
    constexpr float RIGHT_WIDTH = CARD_WIDTH - RIGHT_X - INSET;
    // Tops of the three rows; the first value clears the section's title. The card's height is
    // derived from the last row and comes to 424 plus twice ROW_GAP. As the card starts at 624 and
    // the word list at 1096, a larger ROW_GAP eats into the space between them.
    const float rows[] = {84.0f, 84.0f + ROW_HEIGHT + ROW_GAP, 84.0f + 2.0f * (ROW_HEIGHT + ROW_GAP)};
    GameObject& section = L::Section(ioCanvas, "Controls", "Controls", MARGIN, 624.0f, CARD_WIDTH,
                                     rows[2] + ROW_HEIGHT + 28.0f);
    // Added before the widgets, because their listeners are bound to it as they are created.
    auto* controls = section.AddComponent<GalleryControls>();

    Button* tap = UIBuilder::CreateButton(section, "Tap Button", "Tap me 👆");
    L::PlaceAt(tap->GetGameObject(), INSET, rows[0], LEFT_WIDTH, ROW_HEIGHT);
    tap->OnClick.AddPersistentListener(controls, &GalleryControls::OnTapped);
    TextLabel* count =
        UIBuilder::CreateLabel(section, "Tap Count", "Taps: 0", UIStyle::FONT_BUTTON, eTextAlign::Left);
    count->Style.Bold = true;
    L::PlaceAt(count->GetGameObject(), RIGHT_X, rows[0], RIGHT_WIDTH, ROW_HEIGHT);
    controls->TapCount = count;

    InputField* name = UIBuilder::CreateInputField(section, "Name Field", "Your name");
    L::PlaceAt(name->GetGameObject(), INSET, rows[1], LEFT_WIDTH, ROW_HEIGHT);
    name->CharacterLimit = 16;
    name->OnValueChanged.AddPersistentListener(controls, &GalleryControls::OnNameChanged);
    // Left empty here: GalleryControls writes the first greeting in its Start, from the name field
    // and dropdown assigned below.
    TextLabel* greeting =
        UIBuilder::CreateLabel(section, "Greeting", "", UIStyle::FONT_BODY, eTextAlign::Left);
    greeting->Style.Wrap = false;
    greeting->ShrinkToFit = true;
    L::PlaceAt(greeting->GetGameObject(), RIGHT_X, rows[1], RIGHT_WIDTH, ROW_HEIGHT);
    controls->NameField = name;
    controls->Greeting = greeting;

    // The options are the component's own list, since the chosen index also picks the greeting and
    // both have to be in the same order.
    Dropdown* language =
        UIBuilder::CreateDropdown(section, "Language",
                                  std::vector<std::string>(std::begin(GalleryControls::LANGUAGES),
                                                           std::end(GalleryControls::LANGUAGES)));
    L::PlaceAt(language->GetGameObject(), INSET, rows[2], LEFT_WIDTH, ROW_HEIGHT);
    language->OnValueChanged.AddPersistentListener(controls, &GalleryControls::OnLanguageChanged);
    controls->Language = language;

    Button* locked = UIBuilder::CreateButton(section, "Locked Button", "Locked 🔒");
    L::PlaceAt(locked->GetGameObject(), RIGHT_X, rows[2], RIGHT_WIDTH, ROW_HEIGHT);
    // Has no listener; it is here to show how a disabled button looks.
    locked->SetInteractable(false);
    // A disabled button is see-through, and a shadow under it would show as a band.
    locked->GetGameObject().GetComponent<Image>()->ShadowOffset = 0.0f;
    return section;
}

GameObject& BuildWordList(GameObject& ioCanvas)
{
    const char* words[] = {"🍎  apple", "🍌  香蕉", "🌻  bunga",      "🐶  நாய்",  "🚗  car",  "🐱  猫",
                           "🏠  rumah", "⚽  பந்து", "✈️  plane", "🌙  月亮", "🐟  ikan", "🎈  பலூன்"};
    // Shares its top, 1096, and its height, 318, with the progress card on its right: two cards of
    // 490 with 20 between them. Both end at 1414, 22 above the panels.
    GameObject& section = L::Section(ioCanvas, "Words", "Word list", MARGIN, 1096.0f, 490.0f, 318.0f);
    ScrollView* scroll = UIBuilder::CreateScrollView(section, "List", UIStyle::BACKGROUND);
    L::PlaceAt(scroll->GetGameObject(), 16.0f, 76.0f, 458.0f, 226.0f);
    scroll->GetGameObject().GetComponent<Image>()->CornerRadius = UIStyle::FIELD_CORNER_RADIUS;
    GameObject& content = scroll->Content->GetGameObject();
    int index = 0;
    // Twelve rows of 64 are at least 768 high, far more than the 226 of the view, so the list has
    // something to scroll.
    for (const char* word : words)
    {
        Image* row =
            UIBuilder::CreateImage(content, "Word " + std::to_string(++index), UIStyle::SURFACE, 20.0f);
        // Only the size is set; no row is given a position here, so the arrangement is left to the
        // scroll view's content.
        row->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {400.0f, 64.0f};
        TextLabel* label =
            UIBuilder::CreateLabel(row->GetGameObject(), "Label", word, 36.0f, eTextAlign::Left);
        label->Style.Wrap = false;
        label->GetGameObject().GetComponent<RectTransform>()->Stretch(24.0f, 0.0f, 24.0f, 0.0f);
    }
    return section;
}

GameObject& BuildProgress(GameObject& ioCanvas)
{
    constexpr float WIDTH = 490.0f;
    constexpr float INNER = WIDTH - 2.0f * INSET;
    // The x offset repeats the word list's width, so the two widths have to be changed together.
    GameObject& section =
        L::Section(ioCanvas, "Progress", "Progress", MARGIN + WIDTH + 20.0f, 1096.0f, WIDTH, 318.0f);
    auto* fills = section.AddComponent<GalleryFills>();

    TextLabel* level =
        UIBuilder::CreateLabel(section, "Level", "Level 3 ⭐", UIStyle::FONT_SMALL, eTextAlign::Left);
    L::PlaceAt(level->GetGameObject(), INSET, 76.0f, INNER, 50.0f);
    TextLabel* figure = UIBuilder::CreateLabel(section, "Bar Figure", "", UIStyle::FONT_SMALL,
                                               eTextAlign::Right, UIStyle::TEXT_MUTED);
    // The same rectangle as the level label on purpose: one text is left-aligned and the other
    // right-aligned, so they share a line above the bar.
    L::PlaceAt(figure->GetGameObject(), INSET, 76.0f, INNER, 50.0f);
    Image* track = UIBuilder::CreateImage(section, "Bar", TRACK_COLOR, 20.0f);
    L::PlaceAt(track->GetGameObject(), INSET, 132.0f, INNER, 40.0f);
    Image* bar = UIBuilder::CreateImage(track->GetGameObject(), "Fill", Color{}, 20.0f);
    // The fill covers the whole track, and the fill amount decides how much of it is drawn, so
    // progress never changes the rectangle. It starts at one half.
    bar->GetGameObject().GetComponent<RectTransform>()->Stretch();
    bar->Fill = {eFillMethod::Horizontal, 0.5f, eFillOrigin::Left, true};
    auto* gradient = bar->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = BAR_LEFT;
    gradient->SecondColor = BAR_RIGHT;
    // GalleryFills gets the image together with the figure that belongs to it; the figure's text
    // is still empty at this point.
    fills->Bar = bar;
    fills->BarFigure = figure;

    constexpr float RING = 112.0f;
    // A square with a radius of half its side is a disc. Track, fill and hole are stacked on it to
    // look like a ring.
    Image* ringTrack = UIBuilder::CreateImage(section, "Ring", TRACK_COLOR, RING * 0.5f);
    L::PlaceAt(ringTrack->GetGameObject(), INSET, 190.0f, RING, RING);
    Image* ring = UIBuilder::CreateImage(ringTrack->GetGameObject(), "Fill", RING_COLOR, RING * 0.5f);
    ring->GetGameObject().GetComponent<RectTransform>()->Stretch();
    // Starts full, unlike the bar, and is drawn as a sector measured from the top.
    ring->Fill = {eFillMethod::Radial, 1.0f, eFillOrigin::Top, false};
    // Covers the middle of the disc. Inset by 16 on every side, it is 112 - 32 = 80 across, and
    // its radius of 56 - 16 = 40 keeps it round, so a band 16 wide remains visible.
    Image* hole =
        UIBuilder::CreateImage(ringTrack->GetGameObject(), "Hole", UIStyle::SURFACE, RING * 0.5f - 16.0f);
    hole->GetGameObject().GetComponent<RectTransform>()->Stretch(16.0f, 16.0f, 16.0f, 16.0f);
    TextLabel* seconds =
        UIBuilder::CreateLabel(hole->GetGameObject(), "Figure", "", 30.0f, eTextAlign::Center, UIStyle::TEXT);
    seconds->Style.Bold = true;
    seconds->GetGameObject().GetComponent<RectTransform>()->Stretch();
    fills->Ring = ring;
    fills->RingFigure = seconds;

    TextLabel* caption = UIBuilder::CreateLabel(section, "Ring Caption", "Time left ⏳", UIStyle::FONT_SMALL,
                                                eTextAlign::Left, UIStyle::TEXT_MUTED);
    // Begins 28 to the right of the ring and gives up the same amount of width, so it ends at the
    // same right edge as the bar above.
    L::PlaceAt(caption->GetGameObject(), INSET + RING + 28.0f, 190.0f, INNER - RING - 28.0f, RING);
    return section;
}

GameObject& BuildPanels(GameObject& ioCanvas)
{
    struct Panel
    {
        Color Tint;
        const char* Emoji;
    };
    const Panel panels[] = {{Color::FromBytes(255, 214, 102), "🍎"},
                            {Color::FromBytes(143, 214, 255), "🐶"},
                            {Color::FromBytes(170, 232, 170), "🌻"},
                            {Color::FromBytes(255, 170, 200), "🚗"},
                            {Color::FromBytes(200, 180, 255), "⭐"}};
    constexpr float WIDTH = 184.0f;
    // Spreads five panels over the card width so that the last one ends flush with it. The panels
    // take 5 * 184 = 920; a card width of 1000, for example, would leave 80 / 4 = 20 for each gap.
    constexpr float GAP = (CARD_WIDTH - 5.0f * WIDTH) / 4.0f;
    GameObject* row = UIBuilder::CreateElement(ioCanvas, "Panels");
    L::PlaceAt(*row, MARGIN, 1436.0f, CARD_WIDTH, 100.0f);
    std::vector<Handle<GameObject>> faded;
    // One controller is created and shared by the Animators of all five panels.
    auto fade = StandardAnimations::Fade(false);
    float x = 0.0f;
    int index = 0;
    for (const Panel& panel : panels)
    {
        Image* plate = UIBuilder::CreateImage(*row, "Panel " + std::to_string(++index), panel.Tint, 28.0f);
        plate->ShadowOffset = UIStyle::SHADOW_OFFSET * 0.5f;
        GameObject& object = plate->GetGameObject();
        L::PlaceAt(object, x, 0.0f, WIDTH, 100.0f);
        object.AddComponent<Animator>()->SetController(fade);
        // Every panel gets an ObjectAnimator beside its Animator before its handle goes into the
        // list for the sequence.
        object.AddComponent<ObjectAnimator>();
        TextLabel* emoji = UIBuilder::CreateLabel(object, "Emoji", panel.Emoji, 56.0f);
        emoji->GetGameObject().GetComponent<RectTransform>()->Stretch();
        faded.emplace_back(&object);
        x += WIDTH + GAP;
    }
    // The handles are moved out, so the local list must not be used after this. They were added
    // from left to right, and the sequence receives them in that order.
    row->AddComponent<UIAnimatorSequence>()->SetObjectsToAnimate(std::move(faded));
    row->AddComponent<GalleryPanels>();
    return *row;
}

GameObject& BuildBoardHint(GameObject& ioCanvas)
{
    TextLabel* hint = UIBuilder::CreateLabel(ioCanvas, "Board Hint", "Tap a card · tilt with the arrow keys",
                                             UIStyle::FONT_SMALL, eTextAlign::Center, UIStyle::TEXT_MUTED);
    // Ends at 1916 of the 1920 unit height, at the very foot of the screen and well below the
    // board's centre at 1708.
    L::PlaceAt(hint->GetGameObject(), MARGIN, 1866.0f, CARD_WIDTH, 50.0f);
    return hint->GetGameObject();
}
} // namespace

GameObject* GalleryCanvas::Build(Scene& inScene)
{
    GameObject* canvas = UIBuilder::CreateCanvas(inScene, ROOT);
    // Not put in any page's list, so switching pages leaves the header and its tabs in place.
    GameObject& header = BuildHeader(*canvas);
    // Everything that makes up the first page. A braced list is evaluated from left to right, so
    // the sections are also created on the canvas in this order.
    std::vector<GameObject*> controls{&BuildLanguages(*canvas), &BuildControls(*canvas),
                                      &BuildWordList(*canvas),  &BuildProgress(*canvas),
                                      &BuildPanels(*canvas),    &BuildBoardHint(*canvas)};
    // The board belongs to the scene and not to the canvas, so it has to be listed here to come
    // and go with the first page. If it has not been built yet, the page simply goes without it.
    if (GameObject* board = inScene.Find(GalleryBoardBuilder::BOARD))
    {
        controls.push_back(board);
    }
    // The order here is the order of the tabs. A null object marks the page that consists of the
    // controls list; the others have a single root, created here by their builders.
    const std::vector<std::pair<std::string, GameObject*>> pages{
        {"Controls", nullptr},
        {"Popup", &GalleryPopupPage::Build(*canvas)},
        {"Messages", &GalleryMessagesPage::Build(*canvas)},
        {"Bars", &GalleryBarsPage::Build(*canvas)},
        {"Graph", &GalleryGraphPage::Build(*canvas)},
        {"Timers", &GalleryTimersPage::Build(*canvas)}};
    std::vector<std::string> names;
    for (const auto& page : pages)
    {
        names.push_back(page.first);
    }
    // The tabs come after the page table because their number sets their width.
    const std::vector<Button*> tabs = BuildTabs(header, names);
    auto* switcher = canvas->AddComponent<GalleryPages>();
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        // Tab i opens page i. For Controls the whole list is registered, six canvas objects and
        // the board if it was found; any other page is wrapped in a list of one.
        switcher->AddPage(*tabs[i],
                          pages[i].second != nullptr ? std::vector<GameObject*>{pages[i].second} : controls);
    }
    // Runs once all pages are registered, since the switcher does not know about a page before
    // that. Index 0 is Controls.
    switcher->Show(0);
    return canvas;
}

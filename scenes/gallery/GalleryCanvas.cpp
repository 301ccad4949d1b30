#include "GalleryCanvas.h"

#include "GalleryControls.h"
#include "GalleryFills.h"
#include "GalleryPanels.h"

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
#include <vector>

namespace
{
constexpr float MARGIN = 40.0f;
constexpr float SCREEN_WIDTH = 1080.0f;
constexpr float CARD_WIDTH = SCREEN_WIDTH - 2.0f * MARGIN;
constexpr float INSET = 32.0f;
constexpr float ROW_GAP = 16.0f;

const Color HEADER_LEFT = Color::FromBytes(94, 76, 222);
const Color HEADER_RIGHT = Color::FromBytes(236, 96, 170);
const Color BAR_LEFT = Color::FromBytes(255, 154, 72);
const Color BAR_RIGHT = Color::FromBytes(236, 96, 170);
const Color RING_COLOR = Color::FromBytes(62, 190, 150);
// The empty part of a bar or ring, and the ground of the list: a shade darker than the white cards.
const Color TRACK_COLOR = Color::FromBytes(233, 229, 246);

// Puts an element's top-left corner at (inX, inY) of its parent, at a fixed size.
void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// A white card with a soft shadow and its title in the top-left corner.
GameObject& Section(GameObject& ioCanvas, const std::string& inName, const std::string& inTitle, float inX,
                    float inY, float inWidth, float inHeight)
{
    Image* card = UIBuilder::CreateImage(ioCanvas, inName, UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    GameObject& object = card->GetGameObject();
    PlaceAt(object, inX, inY, inWidth, inHeight);
    if (!inTitle.empty())
    {
        TextLabel* title = UIBuilder::CreateLabel(object, "Title", inTitle, UIStyle::FONT_SMALL,
                                                  eTextAlign::Left, UIStyle::PRIMARY);
        title->Style.Bold = true;
        PlaceAt(title->GetGameObject(), INSET, 20.0f, inWidth - 2.0f * INSET, 50.0f);
    }
    return object;
}

void BuildHeader(GameObject& ioCanvas)
{
    Image* header = UIBuilder::CreateImage(ioCanvas, "Header", Color{});
    PlaceAt(header->GetGameObject(), 0.0f, 0.0f, SCREEN_WIDTH, 200.0f);
    auto* gradient = header->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = HEADER_LEFT;
    gradient->SecondColor = HEADER_RIGHT;

    TextLabel* title = UIBuilder::CreateLabel(header->GetGameObject(), "Title", "Solvenne", 76.0f,
                                              eTextAlign::Left, UIStyle::TEXT_ON_PRIMARY);
    title->Style.Bold = true;
    PlaceAt(title->GetGameObject(), 60.0f, 36.0f, 960.0f, 90.0f);
    TextLabel* subtitle =
        UIBuilder::CreateLabel(header->GetGameObject(), "Subtitle", "Control gallery 🎨", UIStyle::FONT_SMALL,
                               eTextAlign::Left, UIStyle::TEXT_ON_PRIMARY.WithAlpha(0.85f));
    PlaceAt(subtitle->GetGameObject(), 60.0f, 124.0f, 960.0f, 50.0f);
}

void BuildLanguages(GameObject& ioCanvas)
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
    GameObject& section =
        Section(ioCanvas, "Languages", "Four languages", MARGIN, 224.0f, CARD_WIDTH, 376.0f);
    const float rowWidth = CARD_WIDTH - 2.0f * INSET;
    float y = 84.0f;
    for (const Line& line : lines)
    {
        GameObject* row = UIBuilder::CreateElement(section, line.Name);
        PlaceAt(*row, INSET, y, rowWidth, 60.0f);
        Image* tag = UIBuilder::CreateImage(*row, "Tag", UIStyle::SELECTED_ITEM, 30.0f);
        PlaceAt(tag->GetGameObject(), 0.0f, 0.0f, 130.0f, 60.0f);
        TextLabel* tagText = UIBuilder::CreateLabel(tag->GetGameObject(), "Label", line.Tag, 28.0f,
                                                    eTextAlign::Center, UIStyle::PRIMARY);
        tagText->Style.Bold = true;
        tagText->GetGameObject().GetComponent<RectTransform>()->Stretch();
        TextLabel* text = UIBuilder::CreateLabel(*row, "Text", line.Text, 42.0f, eTextAlign::Left);
        text->Style.Wrap = false;
        text->ShrinkToFit = true;
        PlaceAt(text->GetGameObject(), 156.0f, 0.0f, rowWidth - 156.0f, 60.0f);
        y += 70.0f;
    }
}

void BuildControls(GameObject& ioCanvas)
{
    constexpr float ROW_HEIGHT = 104.0f;
    constexpr float LEFT_WIDTH = 440.0f;
    constexpr float RIGHT_X = INSET + LEFT_WIDTH + INSET;
    constexpr float RIGHT_WIDTH = CARD_WIDTH - RIGHT_X - INSET;
    const float rows[] = {84.0f, 84.0f + ROW_HEIGHT + ROW_GAP, 84.0f + 2.0f * (ROW_HEIGHT + ROW_GAP)};
    GameObject& section =
        Section(ioCanvas, "Controls", "Controls", MARGIN, 624.0f, CARD_WIDTH, rows[2] + ROW_HEIGHT + 28.0f);
    auto* controls = section.AddComponent<GalleryControls>();

    Button* tap = UIBuilder::CreateButton(section, "Tap Button", "Tap me 👆");
    PlaceAt(tap->GetGameObject(), INSET, rows[0], LEFT_WIDTH, ROW_HEIGHT);
    tap->OnClick.AddPersistentListener(controls, &GalleryControls::OnTapped);
    TextLabel* count =
        UIBuilder::CreateLabel(section, "Tap Count", "Taps: 0", UIStyle::FONT_BUTTON, eTextAlign::Left);
    count->Style.Bold = true;
    PlaceAt(count->GetGameObject(), RIGHT_X, rows[0], RIGHT_WIDTH, ROW_HEIGHT);
    controls->TapCount = count;

    InputField* name = UIBuilder::CreateInputField(section, "Name Field", "Your name");
    PlaceAt(name->GetGameObject(), INSET, rows[1], LEFT_WIDTH, ROW_HEIGHT);
    name->CharacterLimit = 16;
    name->OnValueChanged.AddPersistentListener(controls, &GalleryControls::OnNameChanged);
    TextLabel* greeting =
        UIBuilder::CreateLabel(section, "Greeting", "", UIStyle::FONT_BODY, eTextAlign::Left);
    greeting->Style.Wrap = false;
    greeting->ShrinkToFit = true;
    PlaceAt(greeting->GetGameObject(), RIGHT_X, rows[1], RIGHT_WIDTH, ROW_HEIGHT);
    controls->NameField = name;
    controls->Greeting = greeting;

    Dropdown* language =
        UIBuilder::CreateDropdown(section, "Language",
                                  std::vector<std::string>(std::begin(GalleryControls::LANGUAGES),
                                                           std::end(GalleryControls::LANGUAGES)));
    PlaceAt(language->GetGameObject(), INSET, rows[2], LEFT_WIDTH, ROW_HEIGHT);
    language->OnValueChanged.AddPersistentListener(controls, &GalleryControls::OnLanguageChanged);
    controls->Language = language;

    Button* locked = UIBuilder::CreateButton(section, "Locked Button", "Locked 🔒");
    PlaceAt(locked->GetGameObject(), RIGHT_X, rows[2], RIGHT_WIDTH, ROW_HEIGHT);
    locked->SetInteractable(false);
    // A disabled button is see-through, and a shadow under it would show as a band.
    locked->GetGameObject().GetComponent<Image>()->ShadowOffset = 0.0f;
}

void BuildWordList(GameObject& ioCanvas)
{
    const char* words[] = {"🍎  apple", "🍌  香蕉", "🌻  bunga",      "🐶  நாய்",  "🚗  car",  "🐱  猫",
                           "🏠  rumah", "⚽  பந்து", "✈️  plane", "🌙  月亮", "🐟  ikan", "🎈  பலூன்"};
    GameObject& section = Section(ioCanvas, "Words", "Word list", MARGIN, 1096.0f, 490.0f, 318.0f);
    ScrollView* scroll = UIBuilder::CreateScrollView(section, "List", UIStyle::BACKGROUND);
    PlaceAt(scroll->GetGameObject(), 16.0f, 76.0f, 458.0f, 226.0f);
    scroll->GetGameObject().GetComponent<Image>()->CornerRadius = UIStyle::FIELD_CORNER_RADIUS;
    GameObject& content = scroll->Content->GetGameObject();
    int index = 0;
    for (const char* word : words)
    {
        Image* row =
            UIBuilder::CreateImage(content, "Word " + std::to_string(++index), UIStyle::SURFACE, 20.0f);
        row->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {400.0f, 64.0f};
        TextLabel* label =
            UIBuilder::CreateLabel(row->GetGameObject(), "Label", word, 36.0f, eTextAlign::Left);
        label->Style.Wrap = false;
        label->GetGameObject().GetComponent<RectTransform>()->Stretch(24.0f, 0.0f, 24.0f, 0.0f);
    }
}

void BuildProgress(GameObject& ioCanvas)
{
    constexpr float WIDTH = 490.0f;
    constexpr float INNER = WIDTH - 2.0f * INSET;
    GameObject& section =
        Section(ioCanvas, "Progress", "Progress", MARGIN + WIDTH + 20.0f, 1096.0f, WIDTH, 318.0f);
    auto* fills = section.AddComponent<GalleryFills>();

    TextLabel* level =
        UIBuilder::CreateLabel(section, "Level", "Level 3 ⭐", UIStyle::FONT_SMALL, eTextAlign::Left);
    PlaceAt(level->GetGameObject(), INSET, 78.0f, INNER, 46.0f);
    TextLabel* figure = UIBuilder::CreateLabel(section, "Bar Figure", "", UIStyle::FONT_SMALL,
                                               eTextAlign::Right, UIStyle::TEXT_MUTED);
    PlaceAt(figure->GetGameObject(), INSET, 78.0f, INNER, 46.0f);
    Image* track = UIBuilder::CreateImage(section, "Bar", TRACK_COLOR, 20.0f);
    PlaceAt(track->GetGameObject(), INSET, 132.0f, INNER, 40.0f);
    Image* bar = UIBuilder::CreateImage(track->GetGameObject(), "Fill", Color{}, 20.0f);
    bar->GetGameObject().GetComponent<RectTransform>()->Stretch();
    bar->Fill = {eFillMethod::Horizontal, 0.5f, eFillOrigin::Left, true};
    auto* gradient = bar->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = BAR_LEFT;
    gradient->SecondColor = BAR_RIGHT;
    fills->Bar = bar;
    fills->BarFigure = figure;

    constexpr float RING = 112.0f;
    Image* ringTrack = UIBuilder::CreateImage(section, "Ring", TRACK_COLOR, RING * 0.5f);
    PlaceAt(ringTrack->GetGameObject(), INSET, 190.0f, RING, RING);
    Image* ring = UIBuilder::CreateImage(ringTrack->GetGameObject(), "Fill", RING_COLOR, RING * 0.5f);
    ring->GetGameObject().GetComponent<RectTransform>()->Stretch();
    ring->Fill = {eFillMethod::Radial, 1.0f, eFillOrigin::Top, false};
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
    PlaceAt(caption->GetGameObject(), INSET + RING + 28.0f, 190.0f, INNER - RING - 28.0f, RING);
}

void BuildPanels(GameObject& ioCanvas)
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
    constexpr float GAP = (CARD_WIDTH - 5.0f * WIDTH) / 4.0f;
    GameObject* row = UIBuilder::CreateElement(ioCanvas, "Panels");
    PlaceAt(*row, MARGIN, 1436.0f, CARD_WIDTH, 100.0f);
    std::vector<Handle<GameObject>> faded;
    auto fade = StandardAnimations::Fade(false);
    float x = 0.0f;
    int index = 0;
    for (const Panel& panel : panels)
    {
        Image* plate = UIBuilder::CreateImage(*row, "Panel " + std::to_string(++index), panel.Tint, 28.0f);
        plate->ShadowOffset = UIStyle::SHADOW_OFFSET * 0.5f;
        GameObject& object = plate->GetGameObject();
        PlaceAt(object, x, 0.0f, WIDTH, 100.0f);
        object.AddComponent<Animator>()->SetController(fade);
        object.AddComponent<ObjectAnimator>();
        TextLabel* emoji = UIBuilder::CreateLabel(object, "Emoji", panel.Emoji, 56.0f);
        emoji->GetGameObject().GetComponent<RectTransform>()->Stretch();
        faded.emplace_back(&object);
        x += WIDTH + GAP;
    }
    row->AddComponent<UIAnimatorSequence>()->SetObjectsToAnimate(std::move(faded));
    row->AddComponent<GalleryPanels>();
}

void BuildBoardHint(GameObject& ioCanvas)
{
    TextLabel* hint = UIBuilder::CreateLabel(ioCanvas, "Board Hint", "Tap a card · tilt with the arrow keys",
                                             UIStyle::FONT_SMALL, eTextAlign::Center, UIStyle::TEXT_MUTED);
    PlaceAt(hint->GetGameObject(), MARGIN, 1870.0f, CARD_WIDTH, 44.0f);
}
} // namespace

GameObject* GalleryCanvas::Build(Scene& inScene)
{
    GameObject* canvas = UIBuilder::CreateCanvas(inScene, ROOT);
    BuildHeader(*canvas);
    BuildLanguages(*canvas);
    BuildControls(*canvas);
    BuildWordList(*canvas);
    BuildProgress(*canvas);
    BuildPanels(*canvas);
    BuildBoardHint(*canvas);
    return canvas;
}

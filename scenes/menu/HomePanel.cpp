/*
 * Turns the list of task modules into a column of mode buttons, with the level strip below them
 * and the exit button at the bottom. ModeButton assembles one button and gives its pieces to
 * GameModeSelectorButton, which reports focus, defocus and play through events; the play event
 * leads to MenuNavigation::PlayTask with the task's name. Build collects the buttons in one
 * vector, which spaces them, groups them and goes to ExitGame. They have to exist before the
 * strip, which looks one of them up by name.
 */
#include "HomePanel.h"

#include "LevelStrip.h"
#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuNavigation.h"
#include "MenuPanelFrame.h"
#include "TaskModules.h"

#include "scenes/templates/ScreenPlacement.h"
#include "scenes/templates/TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/ExitGame.h"
#include "game/screens/GameModeSelectorButton.h"
#include "game/screens/GameModeSelectorGroup.h"

namespace
{
constexpr float MODE_HEIGHT = 220.0f;
// Counted twice: the button is narrower than CARD_WIDTH by 14 on each side and the ring reaches 14
// past the button, so the ring's outer edge comes out at CARD_WIDTH.
constexpr float RING_MARGIN = 14.0f;
// A focused button lifts this far, as its ring starts to breathe.
constexpr float FOCUS_LIFT = 24.0f;
constexpr float FIRST_MODE_TOP = 40.0f;
// From one mode button's top to the next one's.
constexpr float MODE_STEP = MODE_HEIGHT + 70.0f;
// The content's height on the reference screen: a taller screen shares its extra height above and below the
// buttons and the level strip, which keep together.
constexpr float CONTENT_HEIGHT = MenuLayout::MAIN_HEIGHT - MenuLayout::TITLE_HEIGHT;
const Color RING_COLOR = Color::FromBytes(62, 190, 150, 170);
constexpr float GO_SIZE = 120.0f;

struct ModeColors
{
    Color Left;
    Color Right;
};

// The mode button's object slides as a whole: its ring, its face and its label.
GameModeSelectorButton* ModeButton(GameObject& ioContent, const char* inName, const char* inEmoji,
                                   const char* inTextId, float inY, const ModeColors& inColors)
{
    const float width = MenuLayout::CARD_WIDTH - 2.0f * RING_MARGIN;
    // The root image is fully transparent and gives the button its area; what shows are the
    // children, which move along when the root slides.
    Image* hit = UIBuilder::CreateImage(ioContent, inName, Color{0.0f, 0.0f, 0.0f, 0.0f});
    GameObject& object = hit->GetGameObject();
    // The centre, from the content's.
    const float y = inY + MODE_HEIGHT * 0.5f - CONTENT_HEIGHT * 0.5f;
    // For the first button, inY is 40 and y is 40 + 110 = 150 less half of CONTENT_HEIGHT; the
    // second, at 330, gets 440 less the same half.
    object.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, y}, {width, MODE_HEIGHT});

    // The larger radius keeps the ring's corners parallel to the face's, as the ring lies
    // RING_MARGIN further out.
    Image* ring = UIBuilder::CreateImage(object, "Ring", RING_COLOR, UIStyle::CORNER_RADIUS + RING_MARGIN);
    // Negative insets make the ring larger than the button on its four sides.
    ring->GetGameObject().GetComponent<RectTransform>()->Stretch(-RING_MARGIN, -RING_MARGIN, -RING_MARGIN,
                                                                 -RING_MARGIN);
    ring->GetGameObject().AddComponent<Animator>()->SetController(StandardAnimations::Ring());
    auto* ringAnimator = ring->GetGameObject().AddComponent<ObjectAnimator>();

    Image* face = UIBuilder::CreateImage(object, "Face", Color{}, UIStyle::CORNER_RADIUS);
    face->ShadowOffset = UIStyle::SHADOW_OFFSET;
    face->GetGameObject().GetComponent<RectTransform>()->Stretch();
    auto* gradient = face->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = inColors.Left;
    gradient->SecondColor = inColors.Right;

    TextLabel* emoji = UIBuilder::CreateLabel(object, "Picture", inEmoji, 100.0f);
    emoji->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {40.0f, 0.0f},
                                                                {140.0f, 140.0f});
    TextLabel* label = UIBuilder::CreateLabel(object, "Label", "", UIStyle::FONT_TITLE * 0.8f, eTextAlign::Left,
                                              UIStyle::TEXT_ON_PRIMARY);
    label->Style.Bold = true;
    label->Style.VerticalAlign = eTextVerticalAlign::Middle;
    label->ShrinkToFit = true;
    label->MinimumSize = label->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    // The right inset of 40 + 120 = 160 keeps room for the Go disc even while it is hidden, so the
    // text does not change its size or run under the disc when the button is focused.
    label->GetGameObject().GetComponent<RectTransform>()->Stretch(210.0f, 20.0f, 40.0f + GO_SIZE, 20.0f);

    // The chosen button reads as a button to press: a white disc with a play arrow beside its "Play".
    Image* go = UIBuilder::CreateImage(object, "Go", UIStyle::SURFACE, GO_SIZE * 0.5f);
    // The disc is only a picture: a tap on it has to reach the mode button.
    go->RaycastTarget = false;
    go->ShadowOffset = 4.0f;
    go->GetGameObject().GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-40.0f - GO_SIZE * 0.5f, 0.0f},
                                                             {GO_SIZE, GO_SIZE});
    TextLabel* arrow = UIBuilder::CreateLabel(go->GetGameObject(), "Arrow", "▶", GO_SIZE * 0.5f,
                                              eTextAlign::Center, inColors.Left);
    arrow->Style.VerticalAlign = eTextVerticalAlign::Middle;
    // The left inset of 120 * 0.08 = 9.6 moves the arrow about 5 to the right, since a triangle
    // centred by its box looks too far left in a circle.
    arrow->GetGameObject().GetComponent<RectTransform>()->Stretch(GO_SIZE * 0.08f, 0.0f, 0.0f, 0.0f);
    // The disc starts hidden, in step with a button that is not focused yet; the two listeners
    // below switch it from then on.
    go->GetGameObject().SetActive(false);

    auto* button = object.AddComponent<Button>();
    // The press feedback goes to the face, because a tint on the transparent root image would not
    // be seen.
    button->TargetGraphic = face;
    auto* mode = object.AddComponent<GameModeSelectorButton>();
    GameModeSelectorButton::Parts parts;
    parts.GameModeTextDisplay = TemplateText::AddDisplay(*label, inTextId);
    parts.BeginText = AssetStore::Find<SimpleLocalizedText>("Home_Play");
    parts.RingAnimator = ringAnimator;
    parts.Ring = ring;
    // Positions grow downward, so taking FOCUS_LIFT from y moves the button up. It has to start
    // from the same y as the placement above, or focusing would also shift the button by the
    // difference.
    parts.FocusedAnchoredPosition = {0.0f, y - FOCUS_LIFT};
    mode->SetParts(parts);
    const Handle<GameObject> goHandle(&go->GetGameObject());
    mode->OnFocused().AddPersistentListener(
        [goHandle]
        {
            if (goHandle)
            {
                goHandle->SetActive(true);
            }
        });
    mode->OnDefocused().AddPersistentListener(
        [goHandle]
        {
            if (goHandle)
            {
                goHandle->SetActive(false);
            }
        });
    return mode;
}
} // namespace

UIPanel* HomePanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Home", "Home_ChooseTask", MenuPanelFrame::eArea::Main);
    GameObject& content = *frame.Content;
    MenuNavigation* navigation = &ioContext.Navigation;

    std::vector<GameModeSelectorButton*> modes;
    for (const TaskModule& task : TaskModules::All())
    {
        // The number of buttons made so far is the index of this one, which gives tops of 40, 330
        // and so on.
        const float top = FIRST_MODE_TOP + MODE_STEP * static_cast<float>(modes.size());
        GameModeSelectorButton* mode =
            ModeButton(content, task.Name.c_str(), task.Emoji, task.TextId, top, {task.Left, task.Right});
        // The name is copied into the listener, so the tap does not depend on the module in the
        // list. The navigation is held by a handle that is tested at the tap.
        mode->OnPlay().AddPersistentListener(
            [navigation = Handle<MenuNavigation>(navigation), name = task.Name]
            {
                if (navigation)
                {
                    navigation->PlayTask(name);
                }
            });
        modes.push_back(mode);
    }
    // One mode is chosen at a time, and a mode left through its return button is not still focused back Home.
    const GameModeSelectorGroup group(modes);
    // The group is captured by value, because the local one ends with Build while the listener
    // stays on the panel.
    frame.Panel->OnPanelClosed.AddListener([group] { group.DefocusAll(); });
    // One gap of 40 below the last button: with two modes this is 40 + 290 + 220 + 40 = 590.
    const float stripTop =
        FIRST_MODE_TOP + MODE_STEP * static_cast<float>(modes.size() - 1) + MODE_HEIGHT + 40.0f;

    GameObject* strip = UIBuilder::CreateElement(content, "LevelStrip");
    ScreenPlacement::Middle(*strip, MenuLayout::MARGIN, stripTop, MenuLayout::CARD_WIDTH, LevelStrip::HEIGHT,
                            CONTENT_HEIGHT);
    // Comes after the loop, and the strip's object is a child of the same content as the mode
    // buttons, because LevelStrip::Build searches its area's parent for the card matching button.
    LevelStrip::Build(ioContext, *strip);

    Button* exit = UIBuilder::CreateButton(content, "Exit", "", UIStyle::SELECTED_ITEM, UIStyle::PRIMARY);
    // Anchored to the content's bottom edge and not to its middle, so on a taller screen it stays
    // at the bottom while the buttons and the strip keep to the centre.
    exit->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.5f, 1.0f}, {0.0f, -40.0f}, {MenuLayout::CARD_WIDTH * 0.5f, UIStyle::BUTTON_HEIGHT});
    // Relies on CreateButton giving the button a child named "Label" that holds its text.
    TextLabel* exitLabel = exit->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    exitLabel->ShrinkToFit = true;
    exitLabel->MinimumSize = UIStyle::FONT_SMALL;
    TemplateText::AddDisplay(*exitLabel, "Home_Exit");

    auto* exitGame = exit->GetGameObject().AddComponent<ExitGame>();
    ExitGame::Parts exitParts;
    exitParts.ExitGameButton = exit;
    exitParts.MenuPanel = frame.Panel;
    exitParts.TitleText = AssetStore::Find<SimpleLocalizedText>("Popup_ExitTitle");
    exitParts.DescriptionText = AssetStore::Find<SimpleLocalizedText>("Popup_ExitDescription");
    exitParts.GameModeSelectorButtons = modes;
    exitGame->SetParts(exitParts);
    return frame.Panel;
}

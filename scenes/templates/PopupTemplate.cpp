/*
 * Builds the popup: a root with the PopupManager, an always active canvas, and a closed panel
 * whose content holds a full-screen dismiss button and a card with title, description and two
 * answers. Two fades are stacked, one on the panel for closing and one on its content for the
 * panel's own showing and hiding. The title and description start empty, and the manager receives
 * them with the panel, the buttons and the answer labels in one Parts value before the batch
 * closes.
 */
#include "PopupTemplate.h"

#include "TemplateAnimations.h"
#include "TemplateRoot.h"
#include "TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/screens/PopupManager.h"
#include "game/screens/UIPanel.h"

namespace
{
constexpr float CARD_WIDTH = 920.0f;
constexpr float CARD_HEIGHT = 900.0f;
constexpr float PADDING = 56.0f;
// The sizes below derive from the card, so changing it or the padding moves everything along: the
// inner width is 920 - 112 = 808, and each button is (808 - 40) / 2 = 384 wide.
constexpr float INNER_WIDTH = CARD_WIDTH - 2.0f * PADDING;
constexpr float TITLE_TOP = 64.0f;
constexpr float TITLE_HEIGHT = 190.0f;
constexpr float DESCRIPTION_TOP = TITLE_TOP + TITLE_HEIGHT + 24.0f;
constexpr float BUTTON_GAP = 40.0f;
constexpr float BUTTON_WIDTH = (INNER_WIDTH - BUTTON_GAP) / 2.0f;
constexpr float BUTTON_TOP = CARD_HEIGHT - PADDING - UIStyle::BUTTON_HEIGHT;
// The description takes what is left between the title and the buttons, with a gap of 24 above and
// 40 below. It starts at 64 + 190 + 24 = 278, so a taller title or button makes it shorter.
constexpr float DESCRIPTION_HEIGHT = BUTTON_TOP - 40.0f - DESCRIPTION_TOP;

// Places an element by its offset from the parent's top left corner, with y growing downwards.
void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// The manager needs both the button, for its press, and the display that sets its wording, so they
// are returned together.
struct AnswerButton
{
    Button* Control;
    SimpleLocalizedTextDisplay* Label;
};

// Makes one answer of the card: a button with an icon at its left and a localized label beside it.
// Only the horizontal position, the colours, the icon and the text id differ between the two
// answers; height and row are shared. The button is created without wording because the display
// added at the end supplies it from the text id.
AnswerButton MakeAnswerButton(GameObject& ioCard, const char* inName, const char* inIcon,
                              const char* inTextId, float inX, const Color& inBackground,
                              const Color& inForeground)
{
    Button* button = UIBuilder::CreateButton(ioCard, inName, "", inBackground, inForeground);
    GameObject& object = button->GetGameObject();
    PlaceAt(object, inX, BUTTON_TOP, BUTTON_WIDTH, UIStyle::BUTTON_HEIGHT);
    // The builder's label spans the button; the icon takes the left part of it.
    TextLabel* label = object.FindChild("Label")->GetComponent<TextLabel>();
    // One line, smaller when long: a single long word must not break in the middle.
    label->MinimumSize = label->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    // Leaves 84 free at the left for the icon and 14 at the right, so the label has 384 - 98 = 286
    // for its line.
    label->GetGameObject().GetComponent<RectTransform>()->Stretch(84.0f, 8.0f, 14.0f, 8.0f);
    TextLabel* icon = UIBuilder::CreateLabel(object, "Icon", inIcon, 64.0f, eTextAlign::Center, inForeground);
    icon->Style.Bold = true;
    PlaceAt(icon->GetGameObject(), 16.0f, 0.0f, 70.0f, UIStyle::BUTTON_HEIGHT);
    return {button, TemplateText::AddDisplay(*label, inTextId)};
}
} // namespace

GameObject* PopupTemplate::Build(Scene& inScene, GameObject* inParent)
{
    // One batch: every part is set up before any creation step runs, also when called directly.
    inScene.BeginBuild();
    GameObject* root = TemplateRoot::Create(inScene, inParent, ROOT);
    auto* manager = root->AddComponent<PopupManager>();

    // Active from the start, so that its labels follow the display language before the first popup; the
    // closed panel is invisible and lets every press through.
    GameObject* canvas = UIBuilder::CreateElement(*root, "Popup Canvas");
    canvas->GetComponent<RectTransform>()->Stretch();

    GameObject* panelObject = UIBuilder::CreateElement(*canvas, "Panel");
    panelObject->GetComponent<RectTransform>()->Stretch();
    auto* group = panelObject->AddComponent<CanvasGroup>();
    // The group starts closed, in line with the content's fade, which starts hidden; both have to
    // agree or the unseen scrim would catch presses.
    group->Interactable = false;
    group->BlocksRaycasts = false;
    // This animator belongs to the panel object and the other to its content, so the closing fade
    // can run over the content's own fade without the two driving the same object.
    auto* closing = panelObject->AddComponent<Animator>();
    closing->SetController(TemplateAnimations::PopupClosing());
    closing->SetUpdateMode(eAnimatorUpdateMode::RealTime);

    // The panel's own fades play on its content; the closing fade above covers the content's fade-out.
    GameObject* content = UIBuilder::CreateElement(*panelObject, "Content");
    content->GetComponent<RectTransform>()->Stretch();
    auto* fade = content->AddComponent<Animator>();
    fade->SetController(StandardAnimations::Fade(false));
    fade->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* contentAnimator = content->AddComponent<ObjectAnimator>();
    auto* panel = panelObject->AddComponent<UIPanel>();
    // The panel is given the content's animator, not one of its own object, so opening and closing
    // it plays the fades there.
    panel->SetUIAnimator(contentAnimator);

    // The scrim is created before the card and so lies under it; it covers the whole screen and is
    // itself the dismiss button.
    Image* scrim = UIBuilder::CreateImage(*content, "Dismiss", UIStyle::SCRIM);
    scrim->GetGameObject().GetComponent<RectTransform>()->Stretch();
    auto* dismiss = scrim->GetGameObject().AddComponent<Button>();
    // Pressed and disabled keep the normal tint, as otherwise the whole darkened screen would
    // change colour at a press.
    dismiss->PressedTint = UIStyle::NORMAL_TINT;
    dismiss->DisabledTint = UIStyle::NORMAL_TINT;

    Image* card = UIBuilder::CreateImage(*content, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET * 2.0f;
    GameObject& cardObject = card->GetGameObject();
    cardObject.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {CARD_WIDTH, CARD_HEIGHT});

    TextLabel* title = UIBuilder::CreateLabel(cardObject, "Title", "", UIStyle::FONT_TITLE * 0.85f,
                                              eTextAlign::Center, UIStyle::PRIMARY);
    title->Style.Bold = true;
    // Title and description have fixed boxes, so longer wording shrinks towards its minimum size
    // rather than pushing the parts below it down.
    title->ShrinkToFit = true;
    title->MinimumSize = UIStyle::FONT_SMALL;
    PlaceAt(title->GetGameObject(), PADDING, TITLE_TOP, INNER_WIDTH, TITLE_HEIGHT);

    TextLabel* description =
        UIBuilder::CreateLabel(cardObject, "Description", "", UIStyle::FONT_BODY, eTextAlign::Center);
    description->Style.LineSpacing = 1.1f;
    description->ShrinkToFit = true;
    description->MinimumSize = UIStyle::FONT_SMALL * 0.75f;
    PlaceAt(description->GetGameObject(), PADDING, DESCRIPTION_TOP, INNER_WIDTH, DESCRIPTION_HEIGHT);

    const AnswerButton cross = MakeAnswerButton(cardObject, "Return", "✕", RETURN_TEXT, PADDING,
                                                UIStyle::SELECTED_ITEM, UIStyle::PRIMARY);
    // The second button starts one button and one gap further right, 56 + 384 + 40 = 480, and ends
    // at 864, which leaves the same 56 of padding at the right edge.
    const AnswerButton tick =
        MakeAnswerButton(cardObject, "Confirm", "✓", CONFIRM_TEXT, PADDING + BUTTON_WIDTH + BUTTON_GAP,
                         UIStyle::PRIMARY, UIStyle::TEXT_ON_PRIMARY);

    // Confirm and return each pass a button and a label display; keep the pairs matched, since
    // swapping one half would put the wording of one answer on the other's action.
    PopupManager::Parts parts;
    parts.PopupCanvas = canvas;
    parts.PanelPopup = panel;
    parts.ButtonDismiss = dismiss;
    parts.ButtonConfirm = tick.Control;
    parts.ButtonReturn = cross.Control;
    parts.Title = title;
    parts.Description = description;
    parts.ConfirmTextDisplay = tick.Label;
    parts.ReturnTextDisplay = cross.Label;
    manager->SetParts(parts);
    inScene.EndBuild();
    return root;
}

/*
 * Builds the notice as one canvas: a panel that fades as a whole, holding a scrim and a centred
 * card whose rows sit at fixed heights from the card's top. The two helpers above Build give the
 * labels and buttons the same left edge and width. Build keeps the few objects that
 * SaveProblemNotice works with and hands them over in one Parts value before the build ends.
 * Nothing here decides when the panel shows.
 */
#include "SaveProblemTemplate.h"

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
#include "game/screens/SaveProblemNotice.h"
#include "game/screens/UIPanel.h"

namespace
{
constexpr float CARD_WIDTH = 960.0f;
constexpr float CARD_HEIGHT = 1640.0f;
constexpr float PADDING = 56.0f;
// 960 - 2 * 56 = 848, the width shared by each row of the card.
constexpr float INNER_WIDTH = CARD_WIDTH - 2.0f * PADDING;

// Measures from the card's top-left corner, with y growing downwards.
void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// Adds a centred, wrapping label that shrinks to fit its row. A null inTextId leaves it empty and
// without a localized display, for text that is filled in at run time.
TextLabel* Label(GameObject& ioCard, const char* inName, const char* inTextId, float inY, float inHeight,
                 float inSize, const Color& inColor)
{
    TextLabel* label = UIBuilder::CreateLabel(ioCard, inName, "", inSize, eTextAlign::Center, inColor);
    label->Style.Wrap = true;
    label->Style.LineSpacing = 1.1f;
    label->ShrinkToFit = true;
    // The lower limit follows the label's own size, so large and small labels shrink by the same
    // share.
    label->MinimumSize = inSize * UIStyle::SMALLEST_TEXT_SHARE;
    PlaceAt(label->GetGameObject(), PADDING, inY, INNER_WIDTH, inHeight);
    if (inTextId != nullptr)
    {
        TemplateText::AddDisplay(*label, inTextId);
    }
    return label;
}

Button* CardButton(GameObject& ioCard, const char* inName, const char* inTextId, float inY,
                   const Color& inBackground, const Color& inForeground)
{
    Button* button = UIBuilder::CreateButton(ioCard, inName, "", inBackground, inForeground);
    PlaceAt(button->GetGameObject(), PADDING, inY, INNER_WIDTH, UIStyle::BUTTON_HEIGHT);
    // The text sits on a child object named "Label", so the lookup depends on that name staying as
    // UIBuilder gives it.
    TextLabel* label = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    label->ShrinkToFit = true;
    label->MinimumSize = UIStyle::FONT_SMALL * 0.75f;
    TemplateText::AddDisplay(*label, inTextId);
    return button;
}
} // namespace

GameObject* SaveProblemTemplate::Build(Scene& inScene)
{
    inScene.BeginBuild();
    GameObject* root = UIBuilder::CreateCanvas(inScene, ROOT);
    auto* notice = root->AddComponent<SaveProblemNotice>();

    GameObject* panelObject = UIBuilder::CreateElement(*root, "Panel");
    panelObject->GetComponent<RectTransform>()->Stretch();
    auto* group = panelObject->AddComponent<CanvasGroup>();
    // The panel covers the whole screen, so it starts with input off; otherwise it could take
    // touches meant for the screens below while it is hidden.
    group->Interactable = false;
    group->BlocksRaycasts = false;
    auto* animator = panelObject->AddComponent<Animator>();
    animator->SetController(StandardAnimations::Fade(false));
    // Real time keeps the fade moving while the game is paused.
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* objectAnimator = panelObject->AddComponent<ObjectAnimator>();
    auto* panel = panelObject->AddComponent<UIPanel>();
    panel->SetUIAnimator(objectAnimator);

    // Created before the card so that it lies beneath it and dims only what is behind.
    Image* scrim = UIBuilder::CreateImage(*panelObject, "Scrim", UIStyle::SCRIM);
    scrim->GetGameObject().GetComponent<RectTransform>()->Stretch();
    Image* card = UIBuilder::CreateImage(*panelObject, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET * 2.0f;
    GameObject& cardObject = card->GetGameObject();
    // The middle anchor with a zero offset keeps the card centred on screens of any height.
    cardObject.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {CARD_WIDTH, CARD_HEIGHT});

    TextLabel* picture = UIBuilder::CreateLabel(cardObject, "Picture", "💾", 110.0f);
    // The rows are laid out by hand: the picture ends at 50 + 140 = 190, the title runs from 195
    // to 360 and the text from 360 to 1000. Changing one height means moving the rows below it.
    PlaceAt(picture->GetGameObject(), PADDING, 50.0f, INNER_WIDTH, 140.0f);
    TextLabel* title = Label(cardObject, "Title", "Message_SaveProblemTitle", 195.0f, 165.0f,
                             UIStyle::FONT_TITLE * 0.8f, UIStyle::PRIMARY);
    title->Style.Bold = true;
    Label(cardObject, "Text", "Message_SaveProblem", 360.0f, 640.0f, UIStyle::FONT_BODY, UIStyle::TEXT);
    Label(cardObject, "FolderTitle", "Message_SaveProblemFolder", 1010.0f, 60.0f, UIStyle::FONT_SMALL,
          UIStyle::TEXT_MUTED);
    // The path is no localized message, so it gets no text id; the notice receives the label as
    // FolderPath.
    TextLabel* path =
        Label(cardObject, "Folder", nullptr, 1070.0f, 150.0f, UIStyle::FONT_SMALL, UIStyle::TEXT);
    path->Style.Bold = true;

    Button* tryAgain = CardButton(cardObject, "TryAgain", "Message_TryAgain", 1270.0f, UIStyle::PRIMARY,
                                  UIStyle::TEXT_ON_PRIMARY);
    Button* goOn = CardButton(cardObject, "Continue", "Message_ContinueWithoutSaving", 1430.0f,
                              UIStyle::SELECTED_ITEM, UIStyle::PRIMARY);

    // Filled only once the panel, the label and both buttons exist, and passed on before EndBuild.
    SaveProblemNotice::Parts parts;
    parts.Panel = panel;
    parts.FolderPath = path;
    parts.TryAgain = tryAgain;
    parts.Continue = goOn;
    notice->SetParts(parts);
    inScene.EndBuild();
    return root;
}

/*
 * Builds the hierarchy of one full-screen message: a page that fills its parent, with a gradient
 * header, a round picture, a text card and a dismiss button on it. The text and picture labels are
 * left empty here; they go with the button and the page's fades to the NotificationMessageDisplay,
 * which is added last because it needs all of them. Fixed positions are laid out for a 1080 by
 * 1920 screen, and ScreenPlacement adapts the card and the button to other heights.
 */
#include "FullscreenMessageTemplate.h"

#include "ScreenPlacement.h"
#include "TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/screens/NotificationMessageDisplay.h"

namespace
{
constexpr float SCREEN_WIDTH = 1080.0f;
constexpr float SCREEN_HEIGHT = 1920.0f;
constexpr float MARGIN = 80.0f;
constexpr float HEADER_HEIGHT = 620.0f;
constexpr float PICTURE_SIZE = 300.0f;
// The card is placed 80 below this and made 80 shorter, so in the 1920 layout it spans 640 to
// 1420. That clears the header, which ends at 620, and the button, which starts at 1560.
constexpr float CARD_TOP = 560.0f;
constexpr float CARD_HEIGHT = 860.0f;
constexpr float CARD_PADDING = 56.0f;
constexpr float BUTTON_WIDTH = 640.0f;
constexpr float BUTTON_TOP = 1560.0f;

const Color HEADER_LEFT = Color::FromBytes(94, 76, 222);
const Color HEADER_RIGHT = Color::FromBytes(236, 96, 170);

// Places an element by its offset from the parent's top left corner, with y growing downwards.
void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}
} // namespace

GameObject* FullscreenMessageTemplate::Build(Scene& inScene, GameObject* inParent)
{
    // One batch: every part is set up before any creation step runs, also when called directly.
    inScene.BeginBuild();
    // The page itself catches every press, so nothing behind the message reacts.
    Image* page = UIBuilder::CreateImage(*inParent, ROOT, UIStyle::BACKGROUND);
    GameObject& object = page->GetGameObject();
    object.GetComponent<RectTransform>()->Stretch();
    auto* animator = object.AddComponent<Animator>();
    // The page starts faded out; its display gets the ObjectAnimator below to play the fades.
    animator->SetController(StandardAnimations::Fade(false));
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* fades = object.AddComponent<ObjectAnimator>();

    Image* header = UIBuilder::CreateImage(object, "Header", Color{});
    PlaceAt(header->GetGameObject(), 0.0f, 0.0f, SCREEN_WIDTH, HEADER_HEIGHT);
    header->GetGameObject().AddComponent<SafeArea>()->Reach(true, false);
    auto* gradient = header->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = HEADER_LEFT;
    gradient->SecondColor = HEADER_RIGHT;

    // The radius is half the side, 300 * 0.5 + 20 = 170 for a side of 340, which makes the square
    // a circle. Change the 20 here together with the 20 and the 40 in the placement below, or the
    // halo loses its shape or its centring: (1080 - 300) * 0.5 - 20 = 370 leaves 370 on either
    // side.
    Image* halo = UIBuilder::CreateImage(object, "Halo", UIStyle::SURFACE, PICTURE_SIZE * 0.5f + 20.0f);
    halo->ShadowOffset = UIStyle::SHADOW_OFFSET * 2.0f;
    PlaceAt(halo->GetGameObject(), (SCREEN_WIDTH - PICTURE_SIZE) * 0.5f - 20.0f, 180.0f, PICTURE_SIZE + 40.0f,
            PICTURE_SIZE + 40.0f);
    halo->GetGameObject().AddComponent<SafeArea>();
    TextLabel* picture = UIBuilder::CreateLabel(halo->GetGameObject(), "Picture", "", 190.0f);
    picture->GetGameObject().GetComponent<RectTransform>()->Stretch();

    Image* card = UIBuilder::CreateImage(object, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    // A taller screen keeps the button at the bottom and centres the card in the room it gains.
    ScreenPlacement::Middle(card->GetGameObject(), MARGIN, CARD_TOP + 80.0f, SCREEN_WIDTH - 2.0f * MARGIN,
                            CARD_HEIGHT - 80.0f, SCREEN_HEIGHT);
    card->GetGameObject().AddComponent<SafeArea>();
    // The text area is the card less its padding, 920 - 112 = 808 wide in the 1080 layout. A long
    // message may shrink from 52 towards MinimumSize.
    TextLabel* text = UIBuilder::CreateLabel(card->GetGameObject(), "Text", "", 52.0f, eTextAlign::Center);
    text->Style.LineSpacing = 1.15f;
    text->ShrinkToFit = true;
    text->MinimumSize = UIStyle::FONT_SMALL * 0.8f;
    text->GetGameObject().GetComponent<RectTransform>()->Stretch(CARD_PADDING, CARD_PADDING, CARD_PADDING,
                                                                 CARD_PADDING);

    Button* button = UIBuilder::CreateButton(object, "Got It", "");
    ScreenPlacement::Bottom(button->GetGameObject(), (SCREEN_WIDTH - BUTTON_WIDTH) * 0.5f, BUTTON_TOP,
                            BUTTON_WIDTH, UIStyle::BUTTON_HEIGHT, SCREEN_HEIGHT);
    button->GetGameObject().AddComponent<SafeArea>();
    // The lookup relies on the builder naming the button's text child "Label"; the result is used
    // without a test.
    TextLabel* buttonLabel = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    TemplateText::AddDisplay(*buttonLabel, GOT_IT_TEXT);

    object.AddComponent<NotificationMessageDisplay>()->SetParts(text, picture, button, fades);
    inScene.EndBuild();
    return &object;
}

/*
 * Builds the notification bar as one object: a tappable card with a slide animation, a picture on
 * the left and text beside it. Both labels start empty; the NotificationMessageDisplay added at
 * the end receives them together with the button and the animator, and works on these parts from
 * then on.
 */
#include "BarMessageTemplate.h"

#include "TemplateAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/screens/NotificationMessageDisplay.h"

namespace
{
constexpr float MARGIN = 32.0f;
constexpr float TOP = 48.0f;
constexpr float PICTURE_SIZE = 120.0f;
constexpr float PADDING = 36.0f;
} // namespace

GameObject* BarMessageTemplate::Build(Scene& inScene, GameObject* inParent)
{
    // One batch: every part is set up before any creation step runs, also when called directly.
    inScene.BeginBuild();
    Image* bar = UIBuilder::CreateImage(*inParent, ROOT, UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    bar->ShadowOffset = UIStyle::SHADOW_OFFSET * 2.0f;
    bar->OutlineWidth = UIStyle::OUTLINE_WIDTH;
    bar->OutlineColor = UIStyle::FIELD_OUTLINE;
    GameObject& object = bar->GetGameObject();
    // The vertical position is the bar's middle: 48 + 300 / 2 = 198, so the bar covers 48 to 348.
    object.GetComponent<RectTransform>()->StretchWidth(0.0f, TOP + HEIGHT * 0.5f, HEIGHT, MARGIN, MARGIN);
    // Below a notch or a status bar.
    object.AddComponent<SafeArea>();
    auto* button = object.AddComponent<Button>();
    button->PressedTint = UIStyle::PRESSED_TINT;
    auto* animator = object.AddComponent<Animator>();
    animator->SetController(TemplateAnimations::BarSlide());
    // Lets the bar slide even while game time is paused or slowed.
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* fades = object.AddComponent<ObjectAnimator>();

    TextLabel* picture = UIBuilder::CreateLabel(object, "Picture", "", 84.0f);
    picture->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {PADDING, 0.0f},
                                                                  {PICTURE_SIZE, PICTURE_SIZE});
    TextLabel* text = UIBuilder::CreateLabel(object, "Text", "", UIStyle::FONT_BODY, eTextAlign::Left);
    text->ShrinkToFit = true;
    text->MinimumSize = UIStyle::FONT_SMALL;
    // The left inset clears the picture with padding on both sides: 2 * 36 + 120 = 192, while the
    // picture ends at 156. The height left for text is 300 - 2 * 20 = 260.
    text->GetGameObject().GetComponent<RectTransform>()->Stretch(PADDING * 2.0f + PICTURE_SIZE, 20.0f,
                                                                 PADDING, 20.0f);

    // Comes last because it needs pointers to the parts made above.
    object.AddComponent<NotificationMessageDisplay>()->SetParts(text, picture, button, fades);
    inScene.EndBuild();
    return &object;
}

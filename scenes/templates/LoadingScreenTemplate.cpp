/*
 * Builds the loading canvas: a root that carries the LoadingManager and, under it, a gradient
 * background with the name, the bar and the loading text. One flag decides the whole starting
 * state, either shown with a full bar and ready to fade out, or inactive with an empty bar. The
 * manager receives the canvas, animator, bar and canvas group at the end, once they all exist, and
 * before the batch closes.
 */
#include "LoadingScreenTemplate.h"

#include "TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/screens/LoadingManager.h"

namespace
{
const Color GRADIENT_TOP = Color::FromBytes(94, 76, 222);
const Color GRADIENT_BOTTOM = Color::FromBytes(236, 96, 170);
const Color TRACK = Color::FromBytes(255, 255, 255, 70);
// The bar's corner radius is half its height, 18, which rounds its ends fully.
constexpr float BAR_WIDTH = 760.0f;
constexpr float BAR_HEIGHT = 36.0f;
// Shorter than the manager's wait before it deactivates the screen, so the fade ends first.
constexpr float FADE_SECONDS = 0.6f;

// Places an element by its offset from the parent's centre: a negative y lies above the middle, so
// the name at -160 is over the bar at 0 and the text at 100 is under it.
void PlaceCentred(GameObject& ioObject, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, inY}, {inWidth, inHeight});
}
} // namespace

GameObject* LoadingScreenTemplate::Build(Scene& inScene, bool inShownAtStart)
{
    inScene.BeginBuild();
    GameObject* root = UIBuilder::CreateCanvas(inScene, ROOT);
    // The manager sits on the root, not on the canvas below, because the canvas is switched off
    // while no load is shown and the manager has to outlast that.
    auto* manager = root->AddComponent<LoadingManager>();

    Image* background = UIBuilder::CreateImage(*root, CANVAS, Color{});
    GameObject& canvas = background->GetGameObject();
    canvas.GetComponent<RectTransform>()->Stretch();
    auto* gradient = canvas.AddComponent<UIGradient>();
    gradient->FirstColor = GRADIENT_TOP;
    gradient->SecondColor = GRADIENT_BOTTOM;
    auto* group = canvas.AddComponent<CanvasGroup>();
    // This must agree with the fade's starting state and the active flag below, or a hidden screen
    // could hold back presses or a shown one let them through.
    group->BlocksRaycasts = inShownAtStart;
    auto* animator = canvas.AddComponent<Animator>();
    animator->SetController(StandardAnimations::Fade(inShownAtStart, FADE_SECONDS));
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    canvas.SetActive(inShownAtStart);

    TextLabel* name = UIBuilder::CreateLabel(canvas, "GameName", "", UIStyle::FONT_TITLE * 1.2f,
                                             eTextAlign::Center, UIStyle::TEXT_ON_PRIMARY);
    name->Style.Bold = true;
    name->ShrinkToFit = true;
    name->MinimumSize = UIStyle::FONT_BODY;
    PlaceCentred(name->GetGameObject(), -160.0f, 940.0f, 140.0f);
    TemplateText::AddDisplay(*name, "Splash_GameName");

    Image* track = UIBuilder::CreateImage(canvas, "Bar", TRACK, BAR_HEIGHT / 2.0f);
    PlaceCentred(track->GetGameObject(), 0.0f, BAR_WIDTH, BAR_HEIGHT);
    Image* fill =
        UIBuilder::CreateImage(track->GetGameObject(), "Fill", UIStyle::TEXT_ON_PRIMARY, BAR_HEIGHT / 2.0f);
    // The fill covers the whole track; progress shows by how much of the image is drawn from the
    // left, not by its width.
    fill->GetGameObject().GetComponent<RectTransform>()->Stretch();
    fill->Fill.Method = eFillMethod::Horizontal;
    fill->Fill.Origin = eFillOrigin::Left;
    // A scene opened behind the screen has already been loaded, so its bar starts full; otherwise
    // it starts empty for the load to come.
    fill->SetFillAmount(inShownAtStart ? 1.0f : 0.0f);

    TextLabel* loading = UIBuilder::CreateLabel(canvas, "Text", "", UIStyle::FONT_BODY, eTextAlign::Center,
                                                UIStyle::TEXT_ON_PRIMARY);
    loading->ShrinkToFit = true;
    PlaceCentred(loading->GetGameObject(), 100.0f, 940.0f, 80.0f);
    TemplateText::AddDisplay(*loading, "Splash_Loading");

    LoadingManager::Parts parts;
    parts.LoadingCanvas = &canvas;
    parts.LoadingAnimator = animator;
    parts.LoadingProgress = fill;
    parts.LoadingCanvasGroup = group;
    manager->SetParts(parts);
    // Tells the manager which of the two starting states it has, in step with the canvas set up
    // above.
    manager->SetContinueLoadingScreen(inShownAtStart);
    inScene.EndBuild();
    return root;
}

/*
 * Builds the skeleton the splash panels share and returns the parts that differ, so the caller
 * fills the content area and wires the buttons itself. Create hangs a full-screen root with its
 * fade and panel components under the container, then adds header, content and buttons as children
 * placed in SplashLayout's reference units. Card and Paragraph make the pieces that callers put
 * into the content area. Localized labels start with empty text, and a display attached with a
 * text id supplies the words.
 */
#include "SplashPanelFrame.h"

#include "SplashLayout.h"

#include "scenes/templates/ScreenPlacement.h"
#include "scenes/templates/TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/UIPanelSplash.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"

#include <string>

namespace
{
const Color HEADER_LEFT = Color::FromBytes(94, 76, 222);
const Color HEADER_RIGHT = Color::FromBytes(236, 96, 170);
constexpr float STEP_WIDTH = 260.0f;
constexpr float BACK_WIDTH = 320.0f;
constexpr float BUTTON_GAP = 30.0f;

// Anchors to the parent's top-left corner, so offset and size stay fixed whatever the parent's
// size. Parts that must follow a taller screen use Stretch or ScreenPlacement instead.
void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}
} // namespace

// inStep decides both the header's step text and whether a Back button is made, so it has to count
// from 1: step 1 returns a null BackButton.
SplashPanelFrame::Parts SplashPanelFrame::Create(GameObject& ioContainer, const std::string& inName,
                                                 const char* inEmoji, const char* inTitleTextId,
                                                 const char* inButtonTextId, int inStep, int inStepCount)
{
    Parts parts;
    GameObject* root = UIBuilder::CreateElement(ioContainer, inName);
    root->GetComponent<RectTransform>()->Stretch();
    auto* group = root->AddComponent<CanvasGroup>();
    // The panels cover each other at full size in one container, so a closed one must neither
    // react nor block. Otherwise an invisible panel on top could take the taps meant for the open
    // one below.
    group->Interactable = false;
    group->BlocksRaycasts = false;
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(StandardAnimations::Fade(false));
    // Real time keeps the fade independent of any scaling or pausing of game time.
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* objectAnimator = root->AddComponent<ObjectAnimator>();

    Image* header = UIBuilder::CreateImage(*root, "Header", Color{});
    // The header starts in the screen's corner at the full reference width, so offsets inside it
    // equal reference screen positions. The title, for example, runs from 300 to 490 and ends 10
    // units above the header's lower edge at 500.
    PlaceAt(header->GetGameObject(), 0.0f, 0.0f, SplashLayout::SCREEN_WIDTH, SplashLayout::HEADER_HEIGHT);
    header->GetGameObject().AddComponent<SafeArea>()->Reach(true, false);
    auto* gradient = header->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = HEADER_LEFT;
    gradient->SecondColor = HEADER_RIGHT;

    TextLabel* gameName =
        UIBuilder::CreateLabel(header->GetGameObject(), "GameName", "", UIStyle::FONT_SMALL,
                               eTextAlign::Center, UIStyle::TEXT_ON_PRIMARY.WithAlpha(0.85f));
    gameName->Style.Bold = true;
    PlaceAt(gameName->GetGameObject(), SplashLayout::MARGIN, 70.0f, SplashLayout::CONTENT_WIDTH, 50.0f);
    TemplateText::AddDisplay(*gameName, "Splash_GameName");

    Image* stepPill = UIBuilder::CreateImage(header->GetGameObject(), "Step",
                                             UIStyle::TEXT_ON_PRIMARY.WithAlpha(0.22f), 32.0f);
    // Aligned to the right margin by subtraction: 1080 - 60 - 260 = 760, so the pill ends at 1020,
    // the same right edge as the content.
    PlaceAt(stepPill->GetGameObject(), SplashLayout::SCREEN_WIDTH - SplashLayout::MARGIN - STEP_WIDTH, 130.0f,
            STEP_WIDTH, 64.0f);
    TextLabel* step = UIBuilder::CreateLabel(stepPill->GetGameObject(), "Text", "", UIStyle::FONT_SMALL,
                                             eTextAlign::Center, UIStyle::TEXT_ON_PRIMARY);
    step->Style.Bold = true;
    step->Style.Wrap = false;
    step->Style.VerticalAlign = eTextVerticalAlign::Middle;
    step->GetGameObject().GetComponent<RectTransform>()->Stretch();
    // The arguments are positional, step first and count second: the second of four panels passes
    // "2" and "4".
    TemplateText::AddDisplay(*step, "Splash_Step")
        ->SetArguments({std::to_string(inStep), std::to_string(inStepCount)});

    TextLabel* emoji = UIBuilder::CreateLabel(header->GetGameObject(), "Picture", inEmoji, 130.0f);
    PlaceAt(emoji->GetGameObject(), 0.0f, 130.0f, SplashLayout::SCREEN_WIDTH, 160.0f);

    TextLabel* title = UIBuilder::CreateLabel(header->GetGameObject(), "Title", "", UIStyle::FONT_TITLE,
                                              eTextAlign::Center, UIStyle::TEXT_ON_PRIMARY);
    title->Style.Bold = true;
    title->Style.VerticalAlign = eTextVerticalAlign::Middle;
    title->Style.Wrap = true;
    title->ShrinkToFit = true;
    // Reads back the size given at creation, so the lower limit for shrinking follows a change of
    // the title's font size.
    title->MinimumSize = title->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    PlaceAt(title->GetGameObject(), SplashLayout::MARGIN, 300.0f, SplashLayout::CONTENT_WIDTH, 190.0f);
    // The panel writes its title when it opens; the display keeps it in step with a language chosen on the
    // panel itself.
    TemplateText::AddDisplay(*title, inTitleTextId);

    parts.Panel = root->AddComponent<UIPanelSplash>();
    parts.Panel->SetUIAnimator(objectAnimator);
    // The panel and the title's display both write this label, so they must share one text id;
    // with two ids the title would depend on which wrote last.
    parts.Panel->SetLocalizedText(AssetStore::Find<SimpleLocalizedText>(inTitleTextId));
    parts.Panel->SetTitle(title);

    parts.Content = UIBuilder::CreateElement(*root, "Content");
    // A taller screen keeps the header at the top and the buttons at the bottom, and centres the content in
    // the room between.
    ScreenPlacement::Middle(*parts.Content, SplashLayout::MARGIN, SplashLayout::CONTENT_TOP,
                            SplashLayout::CONTENT_WIDTH, SplashLayout::CONTENT_HEIGHT,
                            SplashLayout::SCREEN_HEIGHT);
    parts.Content->AddComponent<SafeArea>();

    // The left edge of the main button. Without a Back button it is 60 and the button is 960 wide;
    // with one it is 60 + 320 + 30 = 410, which leaves 60 + 960 - 410 = 610. The right edge stays
    // at 1020 either way.
    float mainX = SplashLayout::MARGIN;
    if (inStep > 1)
    {
        parts.BackButton = TemplateText::CreateButton(*root, "Back", "Splash_Back", UIStyle::SELECTED_ITEM,
                                                      UIStyle::PRIMARY);
        ScreenPlacement::Bottom(parts.BackButton->GetGameObject(), SplashLayout::MARGIN,
                                SplashLayout::BUTTON_TOP, BACK_WIDTH, SplashLayout::BUTTON_HEIGHT,
                                SplashLayout::SCREEN_HEIGHT);
        parts.BackButton->GetGameObject().AddComponent<SafeArea>();
        mainX += BACK_WIDTH + BUTTON_GAP;
    }
    parts.MainButton = TemplateText::CreateButton(*root, "Button", inButtonTextId, UIStyle::PRIMARY,
                                                  UIStyle::TEXT_ON_PRIMARY);
    ScreenPlacement::Bottom(parts.MainButton->GetGameObject(), mainX, SplashLayout::BUTTON_TOP,
                            SplashLayout::MARGIN + SplashLayout::CONTENT_WIDTH - mainX,
                            SplashLayout::BUTTON_HEIGHT, SplashLayout::SCREEN_HEIGHT);
    parts.MainButton->GetGameObject().AddComponent<SafeArea>();
    return parts;
}

// The box never grows with its text: a long translation wraps, then shrinks no further than
// SMALLEST_TEXT_SHARE of inSize. Choose inHeight for the longest language.
TextLabel* SplashPanelFrame::Paragraph(GameObject& ioParent, const std::string& inName, const char* inTextId,
                                       float inX, float inY, float inWidth, float inHeight, float inSize)
{
    TextLabel* label = UIBuilder::CreateLabel(ioParent, inName, "", inSize, eTextAlign::Left);
    label->Style.Wrap = true;
    label->Style.VerticalAlign = eTextVerticalAlign::Top;
    label->Style.LineSpacing = 1.1f;
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * UIStyle::SMALLEST_TEXT_SHARE;
    PlaceAt(label->GetGameObject(), inX, inY, inWidth, inHeight);
    TemplateText::AddDisplay(*label, inTextId);
    return label;
}

// Returns the card's object so that the caller can use it as the parent; children are then placed
// from the card's corner and move with it.
GameObject& SplashPanelFrame::Card(GameObject& ioParent, const std::string& inName, float inX, float inY,
                                   float inWidth, float inHeight)
{
    Image* card = UIBuilder::CreateImage(ioParent, inName, UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    PlaceAt(card->GetGameObject(), inX, inY, inWidth, inHeight);
    return card->GetGameObject();
}

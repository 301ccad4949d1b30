#include "SplashPanelFrame.h"

#include "SplashLayout.h"

#include "scenes/templates/TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/UIPanelSplash.h"

namespace
{
const Color HEADER_LEFT = Color::FromBytes(94, 76, 222);
const Color HEADER_RIGHT = Color::FromBytes(236, 96, 170);

void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}
} // namespace

SplashPanelFrame::Parts SplashPanelFrame::Create(GameObject& ioContainer, const std::string& inName,
                                                 const char* inEmoji, const char* inTitleTextId,
                                                 const char* inButtonTextId)
{
    Parts parts;
    GameObject* root = UIBuilder::CreateElement(ioContainer, inName);
    root->GetComponent<RectTransform>()->Stretch();
    auto* group = root->AddComponent<CanvasGroup>();
    group->Interactable = false;
    group->BlocksRaycasts = false;
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(StandardAnimations::Fade(false));
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* objectAnimator = root->AddComponent<ObjectAnimator>();

    Image* header = UIBuilder::CreateImage(*root, "Header", Color{});
    PlaceAt(header->GetGameObject(), 0.0f, 0.0f, SplashLayout::SCREEN_WIDTH, SplashLayout::HEADER_HEIGHT);
    auto* gradient = header->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = HEADER_LEFT;
    gradient->SecondColor = HEADER_RIGHT;

    TextLabel* gameName =
        UIBuilder::CreateLabel(header->GetGameObject(), "GameName", "", UIStyle::FONT_SMALL,
                               eTextAlign::Center, UIStyle::TEXT_ON_PRIMARY.WithAlpha(0.85f));
    gameName->Style.Bold = true;
    PlaceAt(gameName->GetGameObject(), SplashLayout::MARGIN, 70.0f, SplashLayout::CONTENT_WIDTH, 50.0f);
    TemplateText::AddDisplay(*gameName, "Splash_GameName");

    TextLabel* emoji = UIBuilder::CreateLabel(header->GetGameObject(), "Picture", inEmoji, 150.0f);
    PlaceAt(emoji->GetGameObject(), 0.0f, 140.0f, SplashLayout::SCREEN_WIDTH, 190.0f);

    TextLabel* title = UIBuilder::CreateLabel(header->GetGameObject(), "Title", "", UIStyle::FONT_TITLE,
                                              eTextAlign::Center, UIStyle::TEXT_ON_PRIMARY);
    title->Style.Bold = true;
    title->Style.VerticalAlign = eTextVerticalAlign::Middle;
    title->ShrinkToFit = true;
    title->MinimumSize = UIStyle::FONT_BODY;
    PlaceAt(title->GetGameObject(), SplashLayout::MARGIN, 350.0f, SplashLayout::CONTENT_WIDTH, 170.0f);
    // The panel writes its title when it opens; the display keeps it in step with a language chosen on the
    // panel itself.
    TemplateText::AddDisplay(*title, inTitleTextId);

    parts.Panel = root->AddComponent<UIPanelSplash>();
    parts.Panel->SetUIAnimator(objectAnimator);
    parts.Panel->SetLocalizedText(AssetStore::Find<SimpleLocalizedText>(inTitleTextId));
    parts.Panel->SetTitle(title);

    parts.Content = UIBuilder::CreateElement(*root, "Content");
    PlaceAt(*parts.Content, SplashLayout::MARGIN, SplashLayout::CONTENT_TOP, SplashLayout::CONTENT_WIDTH,
            SplashLayout::CONTENT_HEIGHT);

    parts.MainButton = UIBuilder::CreateButton(*root, "Button", "");
    PlaceAt(parts.MainButton->GetGameObject(), SplashLayout::MARGIN, SplashLayout::BUTTON_TOP,
            SplashLayout::CONTENT_WIDTH, SplashLayout::BUTTON_HEIGHT);
    TextLabel* label = parts.MainButton->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    label->ShrinkToFit = true;
    label->MinimumSize = UIStyle::FONT_SMALL;
    TemplateText::AddDisplay(*label, inButtonTextId);
    return parts;
}

TextLabel* SplashPanelFrame::Paragraph(GameObject& ioParent, const std::string& inName, const char* inTextId,
                                       float inX, float inY, float inWidth, float inHeight, float inSize)
{
    TextLabel* label = UIBuilder::CreateLabel(ioParent, inName, "", inSize, eTextAlign::Left);
    label->Style.Wrap = true;
    label->Style.VerticalAlign = eTextVerticalAlign::Top;
    label->Style.LineSpacing = 1.1f;
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * 0.6f;
    PlaceAt(label->GetGameObject(), inX, inY, inWidth, inHeight);
    TemplateText::AddDisplay(*label, inTextId);
    return label;
}

GameObject& SplashPanelFrame::Card(GameObject& ioParent, const std::string& inName, float inX, float inY,
                                   float inWidth, float inHeight)
{
    Image* card = UIBuilder::CreateImage(ioParent, inName, UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    PlaceAt(card->GetGameObject(), inX, inY, inWidth, inHeight);
    return card->GetGameObject();
}

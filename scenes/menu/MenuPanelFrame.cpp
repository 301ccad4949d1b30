#include "MenuPanelFrame.h"

#include "MenuContext.h"
#include "MenuLayout.h"

#include "scenes/templates/TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/screens/UIPanel.h"

MenuPanelFrame::Parts MenuPanelFrame::Create(MenuContext& ioContext, const std::string& inName,
                                             const char* inTitleTextId, eArea inArea)
{
    const bool main = inArea == eArea::Main;
    const float top = main ? MenuLayout::MAIN_TOP : MenuLayout::TASK_TOP;
    const float bottom = main ? MenuLayout::BOTTOM_BAR_HEIGHT : 0.0f;

    Parts parts;
    Image* ground = UIBuilder::CreateImage(ioContext.PanelContainer, inName, UIStyle::BACKGROUND);
    GameObject& root = ground->GetGameObject();
    // As tall as the screen lets it be: a tall phone gives the panel's content more room.
    root.GetComponent<RectTransform>()->Stretch(0.0f, top, 0.0f, bottom);
    // Between the header and the bottom bar, or from the header on under a gesture bar.
    root.AddComponent<SafeArea>()->Reach(false, !main);
    // Closed: invisible and letting the pointer through until it opens.
    auto* group = root.AddComponent<CanvasGroup>();
    group->Interactable = false;
    group->BlocksRaycasts = false;
    auto* animator = root.AddComponent<Animator>();
    animator->SetController(StandardAnimations::Fade(false));
    // Panels fade on real time, so the paused panel and a panel left during a pause still fade.
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* objectAnimator = root.AddComponent<ObjectAnimator>();
    parts.Panel = root.AddComponent<UIPanel>();
    parts.Panel->SetUIAnimator(objectAnimator);
    parts.Root = &root;

    parts.Title = UIBuilder::CreateLabel(root, "Title", "", UIStyle::FONT_TITLE * 0.8f, eTextAlign::Left,
                                         UIStyle::PRIMARY);
    parts.Title->Style.Bold = true;
    parts.Title->ShrinkToFit = true;
    parts.Title->MinimumSize = parts.Title->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    parts.Title->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.0f, 0.0f}, {MenuLayout::MARGIN, 20.0f},
        {MenuLayout::CARD_WIDTH, MenuLayout::TITLE_HEIGHT - 20.0f});
    TemplateText::AddDisplay(*parts.Title, inTitleTextId);

    parts.Content = UIBuilder::CreateElement(root, "Content");
    parts.Content->GetComponent<RectTransform>()->Stretch(0.0f, MenuLayout::TITLE_HEIGHT, 0.0f, 0.0f);
    return parts;
}

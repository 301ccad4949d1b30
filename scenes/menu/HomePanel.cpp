#include "HomePanel.h"

#include "LevelStrip.h"
#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuNavigation.h"
#include "MenuPanelFrame.h"

#include "scenes/templates/TemplateText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"

namespace
{
constexpr float MODE_BUTTON_HEIGHT = 220.0f;

Button* ModeButton(GameObject& ioContent, const char* inName, const char* inTextId, float inY)
{
    Button* button = UIBuilder::CreateButton(ioContent, inName, "");
    button->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.0f, 0.0f}, {MenuLayout::MARGIN, inY}, {MenuLayout::CARD_WIDTH, MODE_BUTTON_HEIGHT});
    TextLabel* label = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    label->ShrinkToFit = true;
    TemplateText::AddDisplay(*label, inTextId);
    return button;
}
} // namespace

UIPanel* HomePanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Home", "Home_ChooseTask", MenuPanelFrame::eArea::Main);
    GameObject& content = *frame.Content;
    MenuNavigation* navigation = &ioContext.Navigation;

    Button* memoryList = ModeButton(content, "MemoryList", "Home_MemoryList", 40.0f);
    memoryList->OnClick.AddPersistentListener(navigation, &MenuNavigation::PlayMemoryList);
    Button* matching = ModeButton(content, "CardMatching", "Home_CardMatching", 300.0f);
    matching->OnClick.AddPersistentListener(navigation, &MenuNavigation::PlayMatching);

    GameObject* strip = UIBuilder::CreateElement(content, "LevelStrip");
    strip->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {MenuLayout::MARGIN, 540.0f},
                                                {MenuLayout::CARD_WIDTH, LevelStrip::HEIGHT});
    LevelStrip::Build(ioContext, *strip);

    Button* exit = UIBuilder::CreateButton(content, "Exit", "", UIStyle::SELECTED_ITEM, UIStyle::PRIMARY);
    exit->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.5f, 1.0f}, {0.0f, -40.0f}, {MenuLayout::CARD_WIDTH * 0.5f, UIStyle::BUTTON_HEIGHT});
    TemplateText::AddDisplay(*exit->GetGameObject().FindChild("Label")->GetComponent<TextLabel>(),
                             "Home_Exit");
    return frame.Panel;
}

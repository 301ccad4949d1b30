/*
 * Builds the card that lies over a paused task and returns its panel. FadingPanel makes the panel
 * on the canvas root, a scrim fills it, and a centred card holds an icon, a title and one button.
 * The words come from text ids through TemplateText, so the title and the button are created with
 * empty text. A click on the button goes straight to MenuNavigation::Resume.
 */
#include "PausedPanel.h"

#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuNavigation.h"

#include "scenes/templates/FadingPanel.h"
#include "scenes/templates/TemplateText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/screens/UIPanel.h"

namespace
{
constexpr float CARD_WIDTH = 920.0f;
constexpr float CARD_HEIGHT = 560.0f;
constexpr float PADDING = 56.0f;
} // namespace

UIPanel* PausedPanel::Build(MenuContext& ioContext)
{
    UIPanel* panel = FadingPanel::Create(ioContext.CanvasRoot, "Paused");
    GameObject* root = &panel->GetGameObject();

    UIBuilder::CreateImage(*root, "Scrim", UIStyle::SCRIM)->GetGameObject().GetComponent<RectTransform>()->Stretch();
    Image* card = UIBuilder::CreateImage(*root, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET * 2.0f;
    GameObject& cardObject = card->GetGameObject();
    cardObject.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {CARD_WIDTH, CARD_HEIGHT});

    TextLabel* icon = UIBuilder::CreateLabel(cardObject, "Icon", "⏸️", 110.0f);
    icon->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {PADDING, 50.0f},
                                                               {CARD_WIDTH - 2.0f * PADDING, 140.0f});
    TextLabel* title =
        UIBuilder::CreateLabel(cardObject, "Title", "", UIStyle::FONT_TITLE, eTextAlign::Center, UIStyle::PRIMARY);
    title->Style.Bold = true;
    title->ShrinkToFit = true;
    // A share of the title's own size, so the limit follows when that size changes.
    title->MinimumSize = title->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    title->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {PADDING, 210.0f},
                                                                {CARD_WIDTH - 2.0f * PADDING, 100.0f});
    TemplateText::AddDisplay(*title, "MemoryList_Paused");

    Button* resume = UIBuilder::CreateButton(cardObject, "Resume", "");
    // Offsets count down from the card's top, so the button's top is 560 - 56 = 504 less its
    // height. The width is 920 - 2 * 56 = 808, as for the icon and the title.
    resume->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.0f, 0.0f}, {PADDING, CARD_HEIGHT - PADDING - UIStyle::BUTTON_HEIGHT},
        {CARD_WIDTH - 2.0f * PADDING, UIStyle::BUTTON_HEIGHT});
    TextLabel* label = resume->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    label->ShrinkToFit = true;
    label->MinimumSize = UIStyle::FONT_SMALL;
    TemplateText::AddDisplay(*label, "MemoryList_Resume");
    // The listener points at the context's Navigation, which must outlive this button.
    resume->OnClick.AddPersistentListener(&ioContext.Navigation, &MenuNavigation::Resume);
    return panel;
}

/*
 * Builds the stage from the back to the front: a panel stretched over the root, a backdrop filling
 * it, a card, and on the card an emoji, two texts and a button. Both texts start empty and are
 * bound to text ids, so the wording comes from the localized texts. No click listener is added
 * here; the caller gets the button back with the panel and decides what a click does.
 */
#include "SessionCompleteStage.h"

#include "MenuLayout.h"

#include "scenes/templates/FadingPanel.h"
#include "scenes/templates/ScreenPlacement.h"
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
// Places on the task panel, in reference units from its top-left corner.
constexpr float CARD_TOP = 300.0f;
// The card spans 300 to 1400 units. The button is measured up from the lower edge, while the texts
// have fixed tops and the last one ends at 860, so a smaller height moves the button towards the
// texts.
constexpr float CARD_HEIGHT = 1100.0f;
constexpr float PADDING = 60.0f;
constexpr float EMOJI_SIZE = 180.0f;
constexpr float HOME_WIDTH = 560.0f;
} // namespace

SessionCompleteStage::Parts SessionCompleteStage::Build(GameObject& ioRoot)
{
    UIPanel* panel = FadingPanel::Create(ioRoot, "Session Complete", false);
    GameObject& stage = panel->GetGameObject();
    UIBuilder::CreateImage(stage, "Backdrop", UIStyle::BACKGROUND)
        ->GetGameObject()
        .GetComponent<RectTransform>()
        ->Stretch();
    Image* card = UIBuilder::CreateImage(stage, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    ScreenPlacement::Middle(card->GetGameObject(), MenuLayout::MARGIN, CARD_TOP, MenuLayout::CARD_WIDTH,
                            CARD_HEIGHT, MenuLayout::TASK_HEIGHT);
    GameObject& content = card->GetGameObject();
    // What remains between the paddings on both sides; the emoji and the texts share this width
    // and so line up.
    const float inner = MenuLayout::CARD_WIDTH - 2.0f * PADDING;

    TextLabel* emoji = UIBuilder::CreateLabel(content, "Emoji", "🎉", EMOJI_SIZE);
    ScreenPlacement::Top(emoji->GetGameObject(), PADDING, 70.0f, inner, 220.0f);
    TextLabel* title = UIBuilder::CreateLabel(content, "Title", "", UIStyle::FONT_TITLE, eTextAlign::Center,
                                              UIStyle::PRIMARY);
    title->Style.Bold = true;
    title->Style.Wrap = true;
    title->ShrinkToFit = true;
    // A long translation first wraps, then shrinks to fit the 250 units of height, but not below
    // this share of the title size.
    title->MinimumSize = UIStyle::FONT_TITLE * UIStyle::SMALLEST_TEXT_SHARE;
    title->Style.VerticalAlign = eTextVerticalAlign::Middle;
    ScreenPlacement::Top(title->GetGameObject(), PADDING, 310.0f, inner, 250.0f);
    TemplateText::AddDisplay(*title, "MemoryList_SessionCompleteTitle");
    TextLabel* text = UIBuilder::CreateLabel(content, "Text", "", UIStyle::FONT_BODY);
    text->Style.Wrap = true;
    text->ShrinkToFit = true;
    text->MinimumSize = UIStyle::FONT_BODY * UIStyle::SMALLEST_TEXT_SHARE;
    text->Style.VerticalAlign = eTextVerticalAlign::Middle;
    ScreenPlacement::Top(text->GetGameObject(), PADDING, 580.0f, inner, 280.0f);
    TemplateText::AddDisplay(*text, "MemoryList_SessionCompleteText");

    Button* home =
        TemplateText::CreateButton(content, "Home", "Menu_Home", UIStyle::PRIMARY, UIStyle::TEXT_ON_PRIMARY);
    // Centred by splitting the leftover width equally. The lower edge lands at 1100 - 60 = 1040
    // whatever the button height is.
    ScreenPlacement::Top(home->GetGameObject(), (MenuLayout::CARD_WIDTH - HOME_WIDTH) / 2.0f,
                         CARD_HEIGHT - PADDING - UIStyle::BUTTON_HEIGHT, HOME_WIDTH, UIStyle::BUTTON_HEIGHT);
    return {panel, home};
}

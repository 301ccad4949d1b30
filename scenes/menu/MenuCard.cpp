/*
 * Builds a scrolling column and the cards that stand in it: a caller makes the column first, then
 * passes it to Create once for each card.
 */
#include "MenuCard.h"

#include "MenuLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "engine/ui/VerticalLayoutGroup.h"

GameObject& MenuCard::CreateColumn(GameObject& ioContent)
{
    ScrollView* scroll = UIBuilder::CreateScrollView(ioContent, "Scroll", UIStyle::BACKGROUND);
    GameObject& scrollObject = scroll->GetGameObject();
    scrollObject.GetComponent<Image>()->CornerRadius = 0.0f;
    scrollObject.GetComponent<RectTransform>()->Stretch();
    GameObject& column = scroll->Content->GetGameObject();
    auto* layout = column.GetComponent<VerticalLayoutGroup>();
    // On a view 1080 units wide the two side margins leave 1080 - 2 * 40 = 1000, which is
    // CARD_WIDTH, so a card fills the column exactly.
    layout->Padding = {MenuLayout::MARGIN, MenuLayout::MARGIN, 8.0f, 60.0f};
    layout->Spacing = 36.0f;
    return column;
}

GameObject& MenuCard::Create(GameObject& ioColumn, const char* inName, float inHeight)
{
    Image* card = UIBuilder::CreateImage(ioColumn, inName, UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    card->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {MenuLayout::CARD_WIDTH, inHeight};
    return card->GetGameObject();
}

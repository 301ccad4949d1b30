#include "MenuHeader.h"

#include "MenuContext.h"
#include "MenuLayout.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/PlayerLevel.h"
#include "game/displays/PlayerMoney.h"
#include "game/displays/PlayerNameAndAge.h"
#include "game/displays/PlayerRemainingXP.h"
#include "game/displays/PlayerXPProgress.h"
#include "game/displays/ProgressBarLevelUp.h"
#include "game/displays/SlidingNumber.h"
#include "game/localization/SimpleLocalizedText.h"

namespace
{
constexpr float LEFT = MenuLayout::MARGIN;
constexpr float PILL_WIDTH = 300.0f;
constexpr float PILL_HEIGHT = 110.0f;
constexpr float TEXT_WIDTH = MenuLayout::SCREEN_WIDTH - 2.0f * MenuLayout::MARGIN - PILL_WIDTH - 24.0f;
constexpr Color ON_HEADER = UIStyle::TEXT_ON_PRIMARY;
constexpr Color ON_HEADER_SOFT{1.0f, 1.0f, 1.0f, 0.85f};

const SimpleLocalizedText* Text(const char* inId)
{
    return &AssetStore::Get<SimpleLocalizedText>(inId);
}

// A one-line label of the header, shrinking to its box in long languages.
TextLabel* HeaderLabel(GameObject& ioHeader, const char* inName, float inSize, const Color& inColor,
                       float inX, float inY, float inWidth, float inHeight)
{
    TextLabel* label = UIBuilder::CreateLabel(ioHeader, inName, "", inSize, eTextAlign::Left, inColor);
    label->Style.Wrap = false;
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * 0.55f;
    label->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY},
                                                                {inWidth, inHeight});
    return label;
}
} // namespace

void MenuHeader::Build(MenuContext& ioContext)
{
    GameObject& header = ioContext.Header;

    TextLabel* nameAndAge =
        HeaderLabel(header, "NameAndAge", 60.0f, ON_HEADER, LEFT, 36.0f, TEXT_WIDTH, 80.0f);
    nameAndAge->Style.Bold = true;
    nameAndAge->GetGameObject().AddComponent<PlayerNameAndAge>();
    TextLabel* level =
        HeaderLabel(header, "Level", UIStyle::FONT_BODY, ON_HEADER_SOFT, LEFT, 116.0f, TEXT_WIDTH, 60.0f);
    level->GetGameObject().AddComponent<PlayerLevel>()->SetLevelText(Text("Menu_Level"));

    // The diamonds owned, in a pill at the right.
    Image* pill =
        UIBuilder::CreateImage(header, "Diamonds", Color{1.0f, 1.0f, 1.0f, 0.22f}, PILL_HEIGHT * 0.5f);
    pill->GetGameObject().GetComponent<RectTransform>()->Place({1.0f, 0.0f}, {-MenuLayout::MARGIN, 36.0f},
                                                               {PILL_WIDTH, PILL_HEIGHT});
    TextLabel* diamond = UIBuilder::CreateLabel(pill->GetGameObject(), "Diamond", "💎", 56.0f);
    diamond->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {20.0f, 0.0f},
                                                                  {90.0f, PILL_HEIGHT});
    SlidingNumber* money = DisplayBuilder::CreateSlidingNumber(pill->GetGameObject(), "Money", 56.0f);
    money->SetWholeNumbers(true);
    money->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {110.0f, 0.0f},
                                                                {PILL_WIDTH - 130.0f, PILL_HEIGHT});
    TextLabel* moneyLabel = money->GetGameObject().GetComponent<TextLabel>();
    moneyLabel->SetColor(ON_HEADER);
    moneyLabel->MinimumSize = 28.0f;
    money->GetGameObject().AddComponent<PlayerMoney>();

    // The experience bar: its easing to full performs the level-up.
    auto* bar = DisplayBuilder::CreateProgressBar<ProgressBarLevelUp>(header, "XPBar");
    bar->SetControlsLevelUp(true);
    GameObject& track = *bar->GetGameObject().Parent();
    track.GetComponent<RectTransform>()->Place(
        {0.0f, 0.0f}, {LEFT, 190.0f}, {MenuLayout::SCREEN_WIDTH - 2.0f * LEFT, DisplayBuilder::BAR_HEIGHT});
    track.GetComponent<Image>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.3f});
    bar->GetGameObject().AddComponent<PlayerXPProgress>();

    auto* remaining = HeaderLabel(header, "RemainingXP", UIStyle::FONT_SMALL, ON_HEADER_SOFT, LEFT, 240.0f,
                                  MenuLayout::SCREEN_WIDTH - 2.0f * LEFT, 50.0f)
                          ->GetGameObject()
                          .AddComponent<PlayerRemainingXP>();
    remaining->SetRequiresText(Text("Menu_Requires"));
    remaining->SetXPText(Text("Menu_XP"));
}

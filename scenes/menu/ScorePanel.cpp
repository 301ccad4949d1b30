#include "ScorePanel.h"

#include "MenuContext.h"
#include "MenuLayout.h"

#include "scenes/templates/TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/PlayerHighscore.h"
#include "game/displays/PlayerLevel.h"
#include "game/displays/PlayerMoneyToAdd.h"
#include "game/displays/PlayerXPProgress.h"
#include "game/displays/ProgressBarLevelUp.h"
#include "game/displays/SlidingNumber.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/memorylist/MemoryListManager.h"
#include "game/memorylist/MemoryListManagerEventHooks.h"
#include "game/memorylist/UIPanelScore.h"
#include "game/taskassets/DisplaySettings.h"
#include "scenes/templates/TaskAnimations.h"

namespace
{
constexpr float CARD_TOP = 90.0f;
constexpr float CARD_HEIGHT = 1310.0f;
constexpr float CARD_PADDING = 56.0f;
constexpr float INNER_WIDTH = MenuLayout::CARD_WIDTH - 2.0f * CARD_PADDING;

TextLabel* Label(GameObject& ioParent, const char* inName, const char* inTextId, float inSize,
                 const Color& inColor, float inY, float inHeight)
{
    TextLabel* label = UIBuilder::CreateLabel(ioParent, inName, "", inSize, eTextAlign::Center, inColor);
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * 0.6f;
    label->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, inY},
                                                                {INNER_WIDTH, inHeight});
    if (inTextId != nullptr)
    {
        TemplateText::AddDisplay(*label, inTextId);
    }
    return label;
}
} // namespace

UIPanel* ScorePanel::Build(MenuContext& ioContext)
{
    const auto* settings = &AssetStore::Get<DisplaySettings>("DisplaySettings");
    GameObject* root = UIBuilder::CreateElement(ioContext.PanelContainer, NAME);
    root->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {0.0f, MenuLayout::TASK_TOP},
                                               {MenuLayout::SCREEN_WIDTH, MenuLayout::TASK_HEIGHT});
    // Closed: invisible and letting the pointer through until it opens.
    auto* group = root->AddComponent<CanvasGroup>();
    group->Interactable = false;
    group->BlocksRaycasts = false;
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(TaskAnimations::ScorePanel(false));
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* objectAnimator = root->AddComponent<ObjectAnimator>();
    UIBuilder::CreateImage(*root, "Scrim", UIStyle::SCRIM)
        ->GetGameObject()
        .GetComponent<RectTransform>()
        ->Stretch();

    Image* card = UIBuilder::CreateImage(*root, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    card->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {MenuLayout::MARGIN, CARD_TOP},
                                                               {MenuLayout::CARD_WIDTH, CARD_HEIGHT});
    GameObject& content = card->GetGameObject();

    // The title lies on the card but belongs to the panel, as every panel's title does.
    TextLabel* title =
        Label(*root, "Title", "Score_Title", UIStyle::FONT_TITLE, UIStyle::PRIMARY, CARD_TOP + 40.0f, 110.0f);
    title->Style.Bold = true;
    TextLabel* diamond = UIBuilder::CreateLabel(content, "Diamond", "💎", 120.0f);
    diamond->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 180.0f},
                                                                  {200.0f, 160.0f});
    SlidingNumber* earned = DisplayBuilder::CreateSlidingNumber(content, "Diamonds Earned", 110.0f);
    earned->SetWholeNumbers(true);
    earned->SetAdditionalCharacter("+");
    earned->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 340.0f},
                                                                 {INNER_WIDTH, 150.0f});
    earned->GetGameObject().AddComponent<PlayerMoneyToAdd>();
    Label(content, "Diamonds Label", "Score_DiamondsEarned", UIStyle::FONT_BODY, UIStyle::TEXT_MUTED, 490.0f,
          70.0f);
    TextLabel* highscore =
        Label(content, "Highscore", nullptr, UIStyle::FONT_BODY, UIStyle::ACCENT, 580.0f, 80.0f);
    highscore->Style.Bold = true;
    highscore->GetGameObject().AddComponent<PlayerHighscore>()->SetHighscoreText(
        &AssetStore::Get<SimpleLocalizedText>("Score_Highscore"));

    // The level bar shows the round's experience arriving; the header's bar performs the level-up itself.
    Label(content, "Level", nullptr, UIStyle::FONT_BODY, UIStyle::PRIMARY, 670.0f, 70.0f)
        ->GetGameObject()
        .AddComponent<PlayerLevel>()
        ->SetLevelText(&AssetStore::Get<SimpleLocalizedText>("Menu_Level"));
    auto* levelBar = DisplayBuilder::CreateProgressBar<ProgressBarLevelUp>(content, "LevelBar");
    levelBar->GetGameObject().Parent()->GetComponent<RectTransform>()->Place(
        {0.5f, 0.0f}, {0.0f, 750.0f}, {INNER_WIDTH, DisplayBuilder::BAR_HEIGHT});
    levelBar->GetGameObject().AddComponent<PlayerXPProgress>();

    // The false words fade in with the panel's "FadeFalseWordsIn".
    GameObject* falseWords = UIBuilder::CreateElement(content, "False Words");
    falseWords->GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 830.0f}, {INNER_WIDTH, 440.0f});
    auto* falseWordsAnimator = falseWords->AddComponent<Animator>();
    falseWordsAnimator->SetController(TaskAnimations::FalseWords());
    falseWordsAnimator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    animator->AddFollower(falseWordsAnimator);
    Image* band =
        UIBuilder::CreateImage(*falseWords, "Band", UIStyle::SELECTED_ITEM, UIStyle::FIELD_CORNER_RADIUS);
    band->GetGameObject().GetComponent<RectTransform>()->Stretch();
    TextLabel* heading =
        UIBuilder::CreateLabel(band->GetGameObject(), "Heading", "", UIStyle::FONT_BODY * 0.9f,
                               eTextAlign::Center, UIStyle::PRIMARY);
    heading->ShrinkToFit = true;
    heading->MinimumSize = UIStyle::FONT_SMALL * 0.7f;
    heading->GetGameObject().GetComponent<RectTransform>()->StretchWidth(0.0f, 24.0f, 130.0f, 30.0f, 30.0f);
    TemplateText::AddDisplay(*heading, "Score_FalseWords");
    TextLabel* words =
        UIBuilder::CreateLabel(band->GetGameObject(), "Words", "", UIStyle::FONT_BODY, eTextAlign::Center);
    words->Style.Bold = true;
    words->ShrinkToFit = true;
    words->MinimumSize = UIStyle::FONT_SMALL * 0.7f;
    words->GetGameObject().GetComponent<RectTransform>()->Stretch(30.0f, 170.0f, 30.0f, 24.0f);

    Button* dismiss = UIBuilder::CreateButton(*root, "Continue", "");
    dismiss->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -24.0f},
                                                                  {600.0f, UIStyle::BUTTON_HEIGHT});
    TextLabel* dismissLabel = dismiss->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    dismissLabel->ShrinkToFit = true;
    TemplateText::AddDisplay(*dismissLabel, "Score_Continue");
    dismiss->SetInteractable(false);

    auto* panel = root->AddComponent<UIPanelScore>();
    panel->SetUIAnimator(objectAnimator);
    panel->SetDisplaySettings(settings);
    panel->SetFalseWordsLabel(words);
    panel->SetDismissButton(dismiss);
    dismiss->OnClick.AddPersistentListener(static_cast<UIPanel*>(panel), &UIPanel::Close);

    // The memory list opens it with its false words and goes on to the next list when it is closed.
    if (GameObject* task = ioContext.PanelContainer.FindChild("MemoryList"))
    {
        if (auto* hooks = task->GetComponentInChildren<MemoryListManagerEventHooks>())
        {
            hooks->OnAnsweredHook().AddPersistentListener(
                [panel = Handle<UIPanelScore>(panel)]
                {
                    if (panel)
                    {
                        panel->SetCloseMode(false);
                        panel->OnOpenedScore(true);
                    }
                });
            auto* manager = hooks->GetGameObject().GetComponent<MemoryListManager>();
            panel->OnMemoryListClosed().AddPersistentListener(manager, &MemoryListManager::StartMemoryList);
        }
    }
    return panel;
}

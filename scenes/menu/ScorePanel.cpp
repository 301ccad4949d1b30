/*
 * Builds the score screen of a finished round: a scrim, a card with the round's figures, the
 * diamonds earned, highscore, level and false words, and two buttons at its foot. Label and
 * StatsRow make the recurring texts, and display components attached to them supply the values.
 * UIPanelScore ties the parts together and is added last, once the label and the buttons it needs
 * exist. Its two ways out differ: "Continue" closes the panel and goes on with the task that
 * opened it, while "Home" ends at the return button of that task's own panel.
 */
#include "ScorePanel.h"

#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuNavigation.h"
#include "TaskModules.h"

#include "scenes/templates/TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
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
#include "game/displays/RoundResultDisplay.h"
#include "game/displays/SlidingNumber.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/memorylist/UIPanelScore.h"
#include "game/screens/GameReturnButton.h"
#include "game/taskassets/DisplaySettings.h"
#include "scenes/templates/ScreenPlacement.h"
#include "scenes/templates/TaskAnimations.h"

#include <array>
#include <string>

namespace
{
constexpr float CARD_TOP = 50.0f;
constexpr float CARD_HEIGHT = 1500.0f;
constexpr float CARD_PADDING = 56.0f;
constexpr float INNER_WIDTH = MenuLayout::CARD_WIDTH - 2.0f * CARD_PADDING;
constexpr float STATS_TOP = 150.0f;
constexpr float STAT_VALUE_HEIGHT = 90.0f;
constexpr float STAT_CAPTION_HEIGHT = 88.0f;
constexpr float BUTTON_GAP = 32.0f;
// Measured from the card's bottom edge: 1500 - 56 = 1444, less the button's height. The false
// words use it as their lower limit, so moving the buttons also resizes that area.
constexpr float BUTTON_TOP = CARD_HEIGHT - CARD_PADDING - UIStyle::BUTTON_HEIGHT;

// Makes a centred label as wide as the card's inner width, with its top inY below the parent's
// top. A null text id leaves it empty, for a component such as PlayerHighscore or PlayerLevel to
// fill.
TextLabel* Label(GameObject& ioParent, const char* inName, const char* inTextId, float inSize,
                 const Color& inColor, float inY, float inHeight)
{
    TextLabel* label = UIBuilder::CreateLabel(ioParent, inName, "", inSize, eTextAlign::Center, inColor);
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * UIStyle::SMALLEST_TEXT_SHARE;
    label->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, inY},
                                                                {INNER_WIDTH, inHeight});
    if (inTextId != nullptr)
    {
        TemplateText::AddDisplay(*label, inTextId);
    }
    return label;
}

// Three figures side by side, each over its caption; the captions wrap to two lines rather than shrink.
std::array<RoundResultDisplay::Stat, RoundResultDisplay::STAT_COUNT> StatsRow(GameObject& ioCard)
{
    std::array<RoundResultDisplay::Stat, RoundResultDisplay::STAT_COUNT> stats;
    // The cells share the inner width evenly. Cell i starts at 56 + i * width, so the last of
    // three ends at 56 + INNER_WIDTH, where the right padding begins.
    const float width = INNER_WIDTH / RoundResultDisplay::STAT_COUNT;
    for (int i = 0; i < RoundResultDisplay::STAT_COUNT; ++i)
    {
        const std::string name = "Stat" + std::to_string(i + 1);
        GameObject* cell = UIBuilder::CreateElement(ioCard, name);
        // A cell is 90 + 88 = 178 high and so ends at 150 + 178 = 328, just above the diamond at
        // 340.
        cell->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {CARD_PADDING + i * width, STATS_TOP},
                                                   {width, STAT_VALUE_HEIGHT + STAT_CAPTION_HEIGHT});
        TextLabel* value = UIBuilder::CreateLabel(*cell, "Value", "", UIStyle::FONT_TITLE * 0.85f,
                                                  eTextAlign::Center, UIStyle::TEXT);
        value->Style.Bold = true;
        // A figure must not break across lines, so it can only shrink.
        value->Style.Wrap = false;
        value->ShrinkToFit = true;
        value->MinimumSize = value->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
        value->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 0.0f},
                                                                    {width, STAT_VALUE_HEIGHT});
        TextLabel* caption = UIBuilder::CreateLabel(*cell, "Caption", "", UIStyle::FONT_SMALL,
                                                    eTextAlign::Center, UIStyle::TEXT_MUTED);
        caption->Style.Wrap = true;
        caption->Style.VerticalAlign = eTextVerticalAlign::Top;
        caption->ShrinkToFit = true;
        caption->MinimumSize = UIStyle::FONT_SMALL * UIStyle::SMALLEST_TEXT_SHARE;
        // The margin of 12 on either side keeps neighbouring captions 24 apart.
        caption->GetGameObject().GetComponent<RectTransform>()->Place(
            {0.0f, 0.0f}, {12.0f, STAT_VALUE_HEIGHT}, {width - 24.0f, STAT_CAPTION_HEIGHT});
        stats[i].Value = value;
        // The captions start out with the same text id in each cell. Their displays are kept
        // beside the value labels so that RoundResultDisplay can reach the words as well as the
        // figures.
        stats[i].Caption = TemplateText::AddDisplay(*caption, "Score_Time");
    }
    return stats;
}
} // namespace

UIPanel* ScorePanel::Build(MenuContext& ioContext)
{
    const auto* settings = &AssetStore::Get<DisplaySettings>("DisplaySettings");
    // The panel's own image is the scrim, which reaches under a gesture bar; the card stays clear of it.
    GameObject* root =
        &UIBuilder::CreateImage(ioContext.PanelContainer, NAME, UIStyle::SCRIM)->GetGameObject();
    // Leaves the top TASK_TOP of the container free, so the scrim does not cover what lies there.
    root->GetComponent<RectTransform>()->Stretch(0.0f, MenuLayout::TASK_TOP, 0.0f, 0.0f);
    root->AddComponent<SafeArea>()->Reach(false, true);
    // Closed: invisible and letting the pointer through until it opens.
    auto* group = root->AddComponent<CanvasGroup>();
    group->Interactable = false;
    group->BlocksRaycasts = false;
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(TaskAnimations::ScorePanel(false));
    // Real time keeps the panel's animation running while game time stands still. The false words'
    // animator below uses the same mode, so the two cannot drift apart.
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* objectAnimator = root->AddComponent<ObjectAnimator>();
    Image* card = UIBuilder::CreateImage(*root, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    // A taller screen centres the card (and its title) in the room it gains.
    ScreenPlacement::Middle(card->GetGameObject(), MenuLayout::MARGIN, CARD_TOP, MenuLayout::CARD_WIDTH,
                            CARD_HEIGHT, MenuLayout::TASK_HEIGHT);
    GameObject& content = card->GetGameObject();

    // The title lies on the card but belongs to the panel, as every panel's title does; the round's result
    // chooses its words.
    TextLabel* title =
        Label(*root, "Title", nullptr, UIStyle::FONT_TITLE, UIStyle::PRIMARY, CARD_TOP + 30.0f, 110.0f);
    // Replaces the placement from the top that Label made by one from the middle, so that the
    // title moves with the card. The title's centre is 50 + 30 + 55 = 135 below the top of a panel
    // of TASK_HEIGHT, hence 135 less half that height. On a panel 200 taller, card and title both
    // move down by 100.
    title->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.5f, 0.5f}, {0.0f, CARD_TOP + 30.0f + 55.0f - MenuLayout::TASK_HEIGHT * 0.5f},
        {INNER_WIDTH, 110.0f});
    title->Style.Bold = true;
    auto* result = content.AddComponent<RoundResultDisplay>();
    // C++ leaves open which of the two arguments is built first, so neither may rely on the other.
    result->SetParts(TemplateText::AddDisplay(*title, "Score_Title"), StatsRow(content));

    TextLabel* diamond = UIBuilder::CreateLabel(content, "Diamond", "💎", 100.0f);
    diamond->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 340.0f},
                                                                  {200.0f, 130.0f});
    SlidingNumber* earned = DisplayBuilder::CreateSlidingNumber(content, "Diamonds Earned", 100.0f);
    earned->SetWholeNumbers(true);
    earned->SetAdditionalCharacter("+");
    earned->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 465.0f},
                                                                 {INNER_WIDTH, 130.0f});
    // No setter joins PlayerMoneyToAdd to the number, so keep it on the same object as the
    // SlidingNumber.
    earned->GetGameObject().AddComponent<PlayerMoneyToAdd>();
    Label(content, "Diamonds Label", "Score_DiamondsEarned", UIStyle::FONT_BODY, UIStyle::TEXT_MUTED, 595.0f,
          70.0f);
    TextLabel* highscore =
        Label(content, "Highscore", nullptr, UIStyle::FONT_BODY, UIStyle::ACCENT, 670.0f, 75.0f);
    highscore->Style.Bold = true;
    highscore->GetGameObject().AddComponent<PlayerHighscore>()->SetHighscoreText(
        &AssetStore::Get<SimpleLocalizedText>("Score_Highscore"));

    // The level bar shows the round's experience arriving; the header's bar performs the level-up itself.
    Label(content, "Level", nullptr, UIStyle::FONT_BODY, UIStyle::PRIMARY, 750.0f, 70.0f)
        ->GetGameObject()
        .AddComponent<PlayerLevel>()
        ->SetLevelText(&AssetStore::Get<SimpleLocalizedText>("Menu_Level"));
    auto* levelBar = DisplayBuilder::CreateProgressBar<ProgressBarLevelUp>(content, "LevelBar");
    // The returned component sits on a child of the bar, so the parent has to be placed; moving
    // the component's own object would leave the rest of the bar behind. There is room for 900 -
    // 830 = 70 before the false words begin.
    levelBar->GetGameObject().Parent()->GetComponent<RectTransform>()->Place(
        {0.5f, 0.0f}, {0.0f, 830.0f}, {INNER_WIDTH, DisplayBuilder::BAR_HEIGHT});
    levelBar->GetGameObject().AddComponent<PlayerXPProgress>();

    // The false words fade in with the panel's "FadeFalseWordsIn".
    GameObject* falseWords = UIBuilder::CreateElement(content, "False Words");
    // Takes the room between the level bar and the buttons, less 40 of air above them. The height
    // is 1444 - 40 - 900 = 504 less the button's height, so a taller button shrinks this area.
    falseWords->GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 900.0f},
                                                     {INNER_WIDTH, BUTTON_TOP - 40.0f - 900.0f});
    auto* falseWordsAnimator = falseWords->AddComponent<Animator>();
    falseWordsAnimator->SetController(TaskAnimations::FalseWords());
    falseWordsAnimator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    // This is the one link made here between the two animators; without it the panel's animator
    // would have no tie to the false words.
    animator->AddFollower(falseWordsAnimator);
    Image* band =
        UIBuilder::CreateImage(*falseWords, "Band", UIStyle::SELECTED_ITEM, UIStyle::FIELD_CORNER_RADIUS);
    band->GetGameObject().GetComponent<RectTransform>()->Stretch();
    TextLabel* heading =
        UIBuilder::CreateLabel(band->GetGameObject(), "Heading", "", UIStyle::FONT_BODY * 0.9f,
                               eTextAlign::Center, UIStyle::PRIMARY);
    heading->ShrinkToFit = true;
    heading->MinimumSize = heading->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    // The heading covers 24 to 174 of the band and the words below start at 186. A taller heading
    // needs that 186 raised with it.
    heading->GetGameObject().GetComponent<RectTransform>()->StretchWidth(0.0f, 24.0f, 150.0f, 30.0f, 30.0f);
    TemplateText::AddDisplay(*heading, "Score_FalseWords");
    // Stays empty here. UIPanelScore receives the label below, to put the round's false words in
    // it.
    TextLabel* words =
        UIBuilder::CreateLabel(band->GetGameObject(), "Words", "", UIStyle::FONT_BODY, eTextAlign::Center);
    words->Style.Bold = true;
    words->ShrinkToFit = true;
    words->MinimumSize = UIStyle::FONT_BODY * UIStyle::SMALLEST_TEXT_SHARE;
    words->GetGameObject().GetComponent<RectTransform>()->Stretch(30.0f, 186.0f, 30.0f, 24.0f);

    // "Home" leaves the task; "Continue" plays the next round. Both lie inside the card, clear of the task's
    // own buttons under the scrim.
    const float buttonWidth = (INNER_WIDTH - BUTTON_GAP) / 2.0f;
    Button* home = TemplateText::CreateButton(content, "Home", "Menu_Home", UIStyle::SELECTED_ITEM,
                                              UIStyle::PRIMARY);
    // Two buttons and the gap of 32 fill the inner width: 2 * buttonWidth + 32 = INNER_WIDTH.
    home->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {CARD_PADDING, BUTTON_TOP},
                                                               {buttonWidth, UIStyle::BUTTON_HEIGHT});
    // Both buttons start out disabled, like the canvas group, so that neither answers while the
    // panel is closed. UIPanelScore is given them below.
    home->SetInteractable(false);
    Button* dismiss = TemplateText::CreateButton(content, "Continue", "Score_Continue", UIStyle::PRIMARY,
                                                 UIStyle::TEXT_ON_PRIMARY);
    dismiss->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.0f, 0.0f}, {CARD_PADDING + buttonWidth + BUTTON_GAP, BUTTON_TOP},
        {buttonWidth, UIStyle::BUTTON_HEIGHT});
    dismiss->SetInteractable(false);

    auto* panel = root->AddComponent<UIPanelScore>();
    panel->SetUIAnimator(objectAnimator);
    panel->SetDisplaySettings(settings);
    panel->SetFalseWordsLabel(words);
    panel->SetDismissButton(dismiss);
    panel->SetHomeButton(home);
    // The cast makes the object's type match the class in &UIPanel::Close. LeaveToHome is named
    // through UIPanelScore itself, so the next line needs none.
    dismiss->OnClick.AddPersistentListener(static_cast<UIPanel*>(panel), &UIPanel::Close);
    home->OnClick.AddPersistentListener(panel, &UIPanelScore::LeaveToHome);
    // Leaving from the score panel is leaving the task, as its return button does, without the question.
    MenuNavigation* navigation = &ioContext.Navigation;
    // The task is looked up when the event fires, not now, because one score panel serves several
    // tasks. The handle is tested first, in case the panel is gone by then. Navigation is captured
    // as a plain pointer, so it must outlive the panel.
    panel->OnLeft().AddPersistentListener(
        [panel = Handle<UIPanelScore>(panel), navigation]
        {
            UIPanel* task = panel ? navigation->TaskPanel(panel->ClosingTask()) : nullptr;
            // A missing panel, a missing task panel or a task panel without a GameReturnButton
            // each end here with nothing done. Otherwise the button's own Return runs, so leaving
            // follows the same path as from inside the task.
            if (auto* returnButton = task != nullptr ? task->GetGameObject().GetComponentInChildren<GameReturnButton>()
                                                     : nullptr)
            {
                returnButton->Return();
            }
        });
    // "Continue" goes on as the task whose round opened the panel says.
    for (const TaskModule& task : TaskModules::All())
    {
        // A task without ContinueAfterScore gets no listener, and for it "Continue" just closes
        // the panel.
        if (task.ContinueAfterScore)
        {
            // Each listener is tied to one task's name, so closing after that task's round starts
            // its own next step and not another's. The function is copied into the listener, which
            // therefore does not depend on the loop's reference to the module.
            panel->OnClosedFor(task.Name).AddPersistentListener(
                [navigation, next = task.ContinueAfterScore] { next(*navigation); });
        }
    }

    return panel;
}

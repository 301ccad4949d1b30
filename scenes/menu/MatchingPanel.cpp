/*
 * Joins the matching board to the menu: it builds the task's panel over a board in the world and
 * wires the board's events to the title, the score panel and the way back Home. A round starts
 * through the navigation's play event for TASK and runs in MatchingManager. It ends with the
 * paired event, which fills and opens the score panel, or with the return button, which resets the
 * round and clears the cards. MatchingTask describes all this as a module, with Build as its panel
 * function.
 */
#include "MatchingPanel.h"

#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuNavigation.h"
#include "MenuPanelFrame.h"
#include "ScorePanel.h"
#include "TaskTopBar.h"

#include "scenes/templates/MatchingBoardBuilder.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/displays/RoundResultDisplay.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/matching/AccelerometerCamera.h"
#include "game/matching/CardObjectPool.h"
#include "game/matching/CardSpawner.h"
#include "game/matching/MatchingLevel.h"
#include "game/matching/MatchingLevelContainer.h"
#include "game/matching/MatchingLevelSelector.h"
#include "game/matching/MatchingManager.h"
#include "game/matching/MatchingManagerEventHooks.h"
#include "game/matching/TurnsCounter.h"
#include "game/memorylist/UIPanelScore.h"
#include "game/screens/GameReturnButton.h"
#include "game/screens/UIPanel.h"
#include "game/screens/UIPanelUtils.h"

namespace
{
// Places an object by its distance from the parent's top left corner.
void PlaceTop(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

} // namespace

UIPanel* MatchingPanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, NAME, "Matching_Prepare", MenuPanelFrame::eArea::Task);
    GameObject& root = *frame.Root;
    // The board lies in the world under the screen: the panel's ground and the menu's background make way
    // for it while the panel is open.
    Image* ground = root.GetComponent<Image>();
    ground->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    // The panel spans the screen, so it has to let touches through to the cards beneath it.
    ground->RaycastTarget = false;
    // The instruction has a row of its own under the return and pause buttons.
    frame.Title->Style.Wrap = true;
    frame.Title->Style.Align = eTextAlign::Center;
    frame.Title->Style.VerticalAlign = eTextVerticalAlign::Middle;
    frame.Title->Style.Size = UIStyle::FONT_BODY;
    frame.Title->MinimumSize = UIStyle::FONT_BODY * UIStyle::SMALLEST_TEXT_SHARE;
    // The height fills the space between the title's row and the statistics row, less a gap of 10,
    // so moving either row resizes the instruction.
    PlaceTop(frame.Title->GetGameObject(), MenuLayout::MARGIN, TaskTopBar::TITLE_ROW_Y, MenuLayout::CARD_WIDTH,
             MatchingBoardBuilder::STATS_ROW_Y - TaskTopBar::TITLE_ROW_Y - 10.0f);

    GameReturnButton* returnButton =
        TaskTopBar::Create(ioContext, root, "Matching_Back", "Matching_Pause").Return;

    const MatchingBoard board =
        MatchingBoardBuilder::Build(ioContext.MenuScene, root, ioContext.LevelSelector);
    if (ioContext.LevelSelector != nullptr)
    {
        // Completes the selector that LevelStrip left without a manager. When the context has
        // none, the board is still built, with a null selector.
        ioContext.LevelSelector->SetMatchingManager(board.Manager);
    }

    // The title asks to remember while the board is face up, and to find the pairs once the cards turn.
    if (auto* titleText = frame.Title->GetGameObject().GetComponent<SimpleLocalizedTextDisplay>())
    {
        const Handle<SimpleLocalizedTextDisplay> title(titleText);
        board.Hooks->OnAllCardsPreparedEvent().AddPersistentListener(
            [title]
            {
                if (title)
                {
                    title->SetDisplayedText(AssetStore::Find<SimpleLocalizedText>("Matching_FindPairs"));
                }
            });
        board.Hooks->OnMatchingStartedEvent().AddPersistentListener(
            [title]
            {
                if (title)
                {
                    // Each start brings the original instruction back; otherwise a second round
                    // would open with the text about finding pairs that the first one left.
                    title->SetDisplayedText(title->OriginalLocalizedText());
                }
            });
    }

    const Handle<MatchingManager> manager(board.Manager);
    const Handle<CardSpawner> spawner(board.Spawner);
    const Handle<AccelerometerCamera> tilt(board.Tilt);
    // The play event carries no level: the manager starts with what the selector has given it.
    // TASK is the name under which Home's button and ContinueAfterScore ask for the round.
    ioContext.Navigation.OnTaskPlay(TASK).AddListener(board.Manager, &MatchingManager::StartMatching);

    UIPanelUtils::HideWhileOpen(*frame.Panel, ioContext.CanvasRoot.FindChild("Background"));

    // The score panel is built after this one; it is found when a board is won.
    GameObject* panels = &ioContext.PanelContainer;
    board.Hooks->OnAllCardsPairedEvent().AddPersistentListener(
        [panels, turns = Handle<TurnsCounter>(board.Turns)]
        {
            // Searched by name at each win, so the order in which the panels are built does not
            // matter. Without a score panel the win changes nothing here.
            GameObject* scoreObject = panels->FindChild(ScorePanel::NAME);
            UIPanelScore* score =
                scoreObject != nullptr ? scoreObject->GetComponent<UIPanelScore>() : nullptr;
            if (score == nullptr)
            {
                return;
            }
            // The figures are filled in before the score opens. If the result display or the turns
            // counter is gone, the score still opens, just without them.
            if (auto* result = scoreObject->GetComponentInChildren<RoundResultDisplay>(); result && turns)
            {
                // The play stopwatch is reset by now; the board took as long as its last turn's time.
                const float seconds = turns->Turns().empty() ? 0.0f : turns->Turns().back().Timing;
                result->ShowMatching(seconds, turns->NumOfTurns(), turns->GetNumOfCorrectTurns());
            }
            score->SetCloseMode(true);
            score->OnOpenedScore(false);
        });

    MenuNavigation* navigation = &ioContext.Navigation;
    returnButton->OnClick().AddPersistentListener(
        [manager, spawner, tilt, navigation]
        {
            // The round is reset before its cards are removed, and both steps are skipped unless
            // the two objects are there, so the manager and the field do not get out of step.
            if (manager && spawner)
            {
                manager->ResetRound();
                spawner->ClearField();
            }
            // Tested apart from the manager and the spawner, so the camera stops following the
            // phone even if one of those is gone.
            if (tilt)
            {
                tilt->SetCanMove(false);
            }
            // The pause button is on the same bar, so the player may leave a paused round;
            // resuming first keeps the pause from lasting into Home.
            navigation->Resume();
            navigation->ReturnHome();
        });
    return frame.Panel;
}

TaskModule MatchingTask()
{
    TaskModule task;
    // This name also becomes the name of Home's button object, and LevelStrip looks for
    // "CardMatching" there, so the two have to agree.
    task.Name = MatchingPanel::TASK;
    task.Emoji = "🃏";
    task.TextId = "Home_CardMatching";
    task.Left = Color::FromBytes(236, 96, 170);
    task.Right = Color::FromBytes(255, 154, 72);
    // These are addresses of the registration functions, not calls: a type is registered when the
    // code that reads the module runs them.
    task.AssetTypes = {&AssetStore::RegisterType<CardObjectPool>, &AssetStore::RegisterType<MatchingLevel>,
                       &AssetStore::RegisterType<MatchingLevelContainer>};
    task.BuildPanel = &MatchingPanel::Build;
    // Going on after the score starts another round of this task directly, without passing through
    // Home.
    task.ContinueAfterScore = [](MenuNavigation& ioNavigation) { ioNavigation.StartRound(MatchingPanel::TASK); };
    return task;
}

/*
 * Runs the score panel from opening to closing: opening clears the old false words and starts
 * timers for the buttons and the new words, and closing disables the buttons, stops the timers and
 * raises one event, either for leaving or for the closing task.
 */
#include "UIPanelScore.h"

#include "ResponseChecker.h"
#include "game/taskassets/DisplaySettings.h"

#include "game/common/ArrayUtils.h"
#include "game/common/DebugUtils.h"
#include "game/common/DelayUtils.h"
#include "game/common/UIUtils.h"
#include "game/profile/GameData.h"

void UIPanelScore::Awake()
{
    UIPanel::Awake();
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
    DebugUtils::CheckAssign(_falseWords, "_falseWords");
    DebugUtils::CheckAssign(_dismissButton, "_dismissButton");
}

void UIPanelScore::OnOpenedScore(bool inShowFalseWords)
{
    UIPanel::OnOpened();
    // The words of an earlier answer never show under this one.
    if (_falseWords)
    {
        _falseWords->SetText({});
    }
    StartRoutine(DelayUtils::DelayedAction(
        [this]
        {
            for (const Handle<Button>& button : {_dismissButton, _homeButton})
            {
                if (button)
                {
                    button->SetInteractable(true);
                }
            }
        },
        DELAY_BEFORE_DISMISSABLE, true));
    // This delay counts from the opening, like that of the buttons, so neither timer waits for the
    // other.
    if (inShowFalseWords && ResponseChecker::SelectedFalseWord())
    {
        const float delay = _displaySettings != nullptr ? _displaySettings->FalseWordsDelay : 0.0f;
        StartRoutine(DelayUtils::DelayedAction([this] { ShowFalseWords(); }, delay, true));
    }
}

void UIPanelScore::ShowFalseWords()
{
    if (_uiAnimator)
    {
        _uiAnimator->PlayAnimation(FALSEWORDS_FADEIN);
    }
    _combinedFalseWords = ArrayUtils::ConvertToString(ResponseChecker::FalseWords());
    // The typing runs on this panel, so closing the panel stops it.
    StartRoutine(UIUtils::AnimateSentence(_falseWords, _combinedFalseWords));
}

// OnClosed reads the flag to choose its event, so it has to run within Close() for the choice to
// work.
void UIPanelScore::LeaveToHome()
{
    _leaving = true;
    Close();
    _leaving = false;
}

void UIPanelScore::OnClosed()
{
    for (const Handle<Button>& button : {_dismissButton, _homeButton})
    {
        if (button)
        {
            button->SetInteractable(false);
        }
    }
    // A button timer still running would make the buttons usable again on a closed panel.
    StopAllRoutines();
    if (_leaving)
    {
        _onLeft.Invoke();
    }
    else
    {
        // The map creates an empty event for a task that has none yet, so raising it is harmless.
        _onClosedFor[_closingTask].Invoke();
    }
    // The reset follows the events, so their listeners run before the amount is gone.
    GameData::ResetMoneyToAdd();
    UIPanel::OnClosed();
}

/*
 * Turns taps on one button into focus first and play second. Start hooks TryPlay to the click and
 * notes the resting position; TryPlay reads _focused and either focuses or fires _onPlay. The
 * public Focus and Defocus both go through the private Focus, which changes the looks and the
 * flag, and then fire their event, so listeners find Focused() already up to date.
 */
#include "GameModeSelectorButton.h"

#include "engine/core/GameObject.h"
#include "game/common/DebugUtils.h"
#include "game/common/UIUtils.h"

void GameModeSelectorButton::SetParts(const Parts& inParts)
{
    _gameModeTextDisplay = inParts.GameModeTextDisplay;
    _beginText = inParts.BeginText;
    _ringAnimator = inParts.RingAnimator;
    _ring = inParts.Ring;
    _focusedAnchoredPosition = inParts.FocusedAnchoredPosition;
}

void GameModeSelectorButton::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
    _rectTransform = GetGameObject().GetComponent<RectTransform>();
    DebugUtils::CheckAssign(_gameModeTextDisplay, "_gameModeTextDisplay");
    DebugUtils::CheckAssign(_beginText, "_beginText");
    DebugUtils::CheckAssign(_ringAnimator, "_ringAnimator");
    DebugUtils::CheckAssign(_ring, "_ring");
}

void GameModeSelectorButton::Start()
{
    if (_button)
    {
        _button->OnClick.AddListener(this, &GameModeSelectorButton::TryPlay);
    }
    if (_rectTransform)
    {
        // Has to be read before the first slide: a position taken in mid-slide would become the
        // place the button returns to.
        _originalAnchoredPosition = _rectTransform->AnchoredPosition;
    }
}

void GameModeSelectorButton::Focus()
{
    Focus(true);
    _onFocused.Invoke();
}

void GameModeSelectorButton::Defocus()
{
    Focus(false);
    _onDefocused.Invoke();
}

void GameModeSelectorButton::TryPlay()
{
    // Playing leaves the button focused, so a third tap plays again.
    if (!_focused)
    {
        Focus();
    }
    else
    {
        _onPlay.Invoke();
    }
}

void GameModeSelectorButton::Focus(bool inFocus)
{
    // An earlier slide ends where it is, so a new one turns around from there.
    StopAllRoutines();
    if (_rectTransform)
    {
        StartRoutine(UIUtils::LerpPosition(
            _rectTransform, inFocus ? _focusedAnchoredPosition : _originalAnchoredPosition, ANIMATION_SPEED));
    }
    if (_ringAnimator)
    {
        _ringAnimator->PlayAnimation(inFocus ? ANIMATOR_LOOP : ANIMATOR_IDLE);
    }
    if (_gameModeTextDisplay)
    {
        _gameModeTextDisplay->SetDisplayedText(inFocus ? _beginText
                                                       : _gameModeTextDisplay->OriginalLocalizedText());
    }
    _focused = inFocus;
}

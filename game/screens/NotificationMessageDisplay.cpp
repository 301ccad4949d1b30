/*
 * Shows one message and sees to its removal. Display fills in text and picture, fades in, runs
 * OnDisplayed and starts the duration timer. The button, the timer and Withdraw all end in Close,
 * which acts once, guarded by _dismissed, then fades out and destroys the object after
 * REMOVAL_DELAY. Message and UseAnimation must be set before Display.
 */
#include "NotificationMessageDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/common/DebugUtils.h"
#include "game/common/DelayUtils.h"
#include "game/common/UIUtils.h"

void NotificationMessageDisplay::SetParts(TextLabel* inText, TextLabel* inImage, Button* inButton,
                                          ObjectAnimator* inAnimator)
{
    _text = inText;
    _image = inImage;
    _button = inButton;
    _uiAnimator = inAnimator;
}

void NotificationMessageDisplay::Awake()
{
    DebugUtils::CheckAssign(_text, "_text");
    DebugUtils::CheckAssign(_image, "_image");
    DebugUtils::CheckAssign(_button, "_button");
    DebugUtils::CheckAssign(_uiAnimator, "_uiAnimator");
    if (_button)
    {
        _button->OnClick.AddListener(this, &NotificationMessageDisplay::TryDismiss);
    }
}

void NotificationMessageDisplay::Display()
{
    if (Message == nullptr)
    {
        // Nothing to show must not hold its lane.
        TryDismiss();
        return;
    }
    const std::string text = Message->Text();
    if (_text)
    {
        if (UseAnimation)
        {
            // Typing runs beside the timer started below, so its time counts toward the message's
            // duration.
            StartRoutine(UIUtils::AnimateSentence(_text, text));
        }
        else
        {
            _text->SetText(text);
        }
    }
    if (_image)
    {
        _image->SetText(Message->Sprite);
    }
    if (_uiAnimator)
    {
        _uiAnimator->FadeIn();
    }
    // A copy: the callback may assign the field anew while it runs.
    if (const std::function<void()> onDisplayed = Message->OnDisplayed)
    {
        onDisplayed();
    }
    // A tap does not cancel this timer; if it fires after one, Close returns at its guard.
    StartRoutine(DelayUtils::DelayedAction([this] { TryDismiss(); }, Message->Duration, true));
}

void NotificationMessageDisplay::TryDismiss()
{
    Close(true);
}

void NotificationMessageDisplay::Withdraw()
{
    Close(false);
}

void NotificationMessageDisplay::Close(bool inRunCallback)
{
    if (_dismissed)
    {
        return;
    }
    // Set before the callback, so a callback that dismisses again returns above, and the manager
    // sees the lane as free from here on.
    _dismissed = true;
    if (Message != nullptr && inRunCallback)
    {
        if (const std::function<void()> onDismissed = Message->OnDismissed)
        {
            onDismissed();
        }
    }
    if (_uiAnimator)
    {
        _uiAnimator->FadeOut();
    }
    StartRoutine(
        DelayUtils::DelayedAction([this] { GetScene().Destroy(&GetGameObject()); }, REMOVAL_DELAY, true));
}

/*
 * Counts seconds down on frame time and hands each new text to the inherited SetDisplayedText.
 * StartCountdown sets _canTick, Update subtracts the frame's time, and both running out and a
 * confirmed skip end in FinishCountdown. Listeners are added in Start and removed in OnDestroy, so
 * neither the language event nor a surviving button calls a destroyed countdown.
 */
#include "Countdown.h"

#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/PlayerData.h"
#include "game/screens/PopupManager.h"

#include "engine/core/Time.h"

#include <cmath>

namespace
{
std::string Localized(const SimpleLocalizedText* inText)
{
    return inText != nullptr ? inText->GetLocalizedString() : std::string();
}
} // namespace

void Countdown::Awake()
{
    TextDisplay::Awake();
    DebugUtils::CheckAssign(_timeRemainingText, "_timeRemainingText");
    DebugUtils::CheckAssign(_skipButton, "_skipButton");
    DebugUtils::CheckAssign(_popupTitle, "_popupTitle");
    DebugUtils::CheckAssign(_popupDescription, "_popupDescription");
}

void Countdown::Start()
{
    PlayerData::OnDisplayLanguageChanged.AddListener(this, &Countdown::UpdateText);
    if (_skipButton)
    {
        _skipButton->OnClick.AddListener(this, &Countdown::TrySkipCountdown);
    }
}

void Countdown::OnDestroy()
{
    PlayerData::OnDisplayLanguageChanged.RemoveListener(this, &Countdown::UpdateText);
    // The button may outlive the countdown.
    if (_skipButton)
    {
        _skipButton->OnClick.RemoveListener(this, &Countdown::TrySkipCountdown);
    }
}

void Countdown::Update()
{
    // The time stands still while a popup asks something (the skip question above all).
    if (!_canTick || PopupManager::IsActive())
    {
        return;
    }
    _remainingTime -= Time::DeltaTime();
    // With 0.01 left and a frame of 0.016 the time ends at -0.006; FinishCountdown runs first,
    // then the label is refreshed and reads 0.
    if (_remainingTime <= 0.0f)
    {
        FinishCountdown();
    }
    UpdateText();
}

// A time of zero or less does not finish here; that happens in the next Update that ticks.
void Countdown::StartCountdown(float inRemainingTime)
{
    _canTick = true;
    _remainingTime = inRemainingTime;
    UpdateText();
}

void Countdown::SetRemainingTime(float inRemainingTime)
{
    _remainingTime = inRemainingTime;
    UpdateText();
}

void Countdown::StopCountdown()
{
    _canTick = false;
}

void Countdown::FinishCountdown()
{
    _onCountdownFinished.Invoke();
    _canTick = false;
}

void Countdown::TrySkipCountdown()
{
    // The popup may be answered after this countdown is gone.
    const Handle<Countdown> self(this);
    PopupManager::PopupConfirmation(
        Localized(_popupTitle), Localized(_popupDescription),
        [self]
        {
            if (self)
            {
                // The skip leaves _remainingTime as it was, so the label is not set to 0.
                self->FinishCountdown();
            }
        },
        nullptr);
}

// 2.9 shows 2, and the whole last second shows 0.
std::string Countdown::TextFor(float inRemainingTime) const
{
    return Localized(_timeRemainingText) +
           std::to_string(static_cast<long long>(std::trunc(inRemainingTime)));
}

void Countdown::UpdateText()
{
    SetDisplayedText(TextFor(_remainingTime));
}

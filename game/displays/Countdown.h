#pragma once

#include "game/localization/TextDisplay.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <string>

class SimpleLocalizedText;

// A countdown of whole seconds on game time, which stops while the game is paused, shown after its localized
// label ("Cards turn over in 3") and refreshed when the display language changes. It raises its finished
// event when it runs out, or when the player skips the rest through the skip button and confirms the popup
// that asks first; the countdown goes on while that popup is open.
class Countdown : public TextDisplay
{
public:
    void StartCountdown(float inRemainingTime);
    // Keeps ticking or stopped as it was.
    void SetRemainingTime(float inRemainingTime);
    // Holds the time and the label; raises nothing.
    void StopCountdown();

    float RemainingTime() const { return _remainingTime; }
    bool CanTick() const { return _canTick; }
    // Raised when the countdown runs out or is skipped; listeners are wired in the scene.
    SceneEvent<>& OnCountdownFinished() { return _onCountdownFinished; }

    // The label's text for a time: the label text and the whole seconds left, cut toward zero.
    std::string TextFor(float inRemainingTime) const;

    // Set up before the object is created (template code), as the editor would.
    void SetTimeRemainingText(const SimpleLocalizedText* inText) { _timeRemainingText = inText; }
    void SetSkipButton(Handle<Button> inButton) { _skipButton = inButton; }
    void SetPopupTitle(const SimpleLocalizedText* inText) { _popupTitle = inText; }
    void SetPopupDescription(const SimpleLocalizedText* inText) { _popupDescription = inText; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Raises the finished event, then stops.
    void FinishCountdown();
    // The skip button's click: asks to confirm the skip, which finishes the countdown.
    void TrySkipCountdown();
    void UpdateText();

    float _remainingTime = 0.0f;
    bool _canTick = false;
    const SimpleLocalizedText* _timeRemainingText = nullptr;
    Handle<Button> _skipButton;
    SceneEvent<> _onCountdownFinished;
    const SimpleLocalizedText* _popupTitle = nullptr;
    const SimpleLocalizedText* _popupDescription = nullptr;
};

#pragma once

#include "ProgressBar.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// A countdown on game time that drains a progress bar with the share of time left; it stops while the game is
// paused. With _restartOnceFinished it starts over by itself each time it runs out, otherwise it stops.
class Timer : public Component
{
public:
    void StartCountdown(float inSeconds);
    // Holds the time left.
    void PauseCountdown();
    // Back to the full length, then held (inPauseTimer) or counting.
    void ResetCountdown(bool inPauseTimer);

    float CurrentCountdown() const { return _currentCountdown; }
    float MaxCountdown() const { return _maxCountdown; }
    bool CanCount() const { return _canCount; }

    // Set up before the object is created (template code), as the editor would.
    void SetTimerImage(Handle<Image> inImage) { _timerImage = inImage; }
    void SetTimerProgressBar(Handle<ProgressBar> inBar) { _timerProgressBar = inBar; }
    void SetRestartOnceFinished(bool inRestart) { _restartOnceFinished = inRestart; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsCountdownFinished() const { return _currentCountdown <= 0.0f; }
    void UpdateProgressBar(float inPercentage);
    void HandleCountdownFinished();

    Handle<Image> _timerImage;
    Handle<ProgressBar> _timerProgressBar;
    bool _restartOnceFinished = false;
    float _maxCountdown = 0.0f;
    float _currentCountdown = 0.0f;
    bool _canCount = false;
};

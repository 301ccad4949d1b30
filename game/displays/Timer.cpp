#include "Timer.h"

#include "game/common/DebugUtils.h"

#include "engine/core/Time.h"

void Timer::Awake()
{
    DebugUtils::CheckAssign(_timerImage, "_timerImage");
    DebugUtils::CheckAssign(_timerProgressBar, "_timerProgressBar");
}

void Timer::StartCountdown(float inSeconds)
{
    _maxCountdown = inSeconds;
    _currentCountdown = inSeconds;
    _canCount = true;
}

void Timer::PauseCountdown()
{
    _canCount = false;
}

void Timer::ResetCountdown(bool inPauseTimer)
{
    _currentCountdown = _maxCountdown;
    _canCount = !inPauseTimer;
}

void Timer::Update()
{
    if (!_canCount)
    {
        return;
    }
    _currentCountdown -= Time::DeltaTime();
    // A countdown of no length has no share left (and 0 / 0 would fill the bar with NaN).
    UpdateProgressBar(_maxCountdown > 0.0f ? _currentCountdown / _maxCountdown : 0.0f);
    if (IsCountdownFinished())
    {
        HandleCountdownFinished();
    }
}

void Timer::UpdateProgressBar(float inPercentage)
{
    // A bar destroyed with its scene object is skipped.
    if (_timerProgressBar)
    {
        _timerProgressBar->SetProgress(inPercentage);
    }
}

void Timer::HandleCountdownFinished()
{
    _currentCountdown = _maxCountdown;
    _canCount = _restartOnceFinished;
}

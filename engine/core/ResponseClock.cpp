/*
 * Waits for one draw event, notes the time and the pause total, and measures later timestamps
 * against both.
 */
#include "ResponseClock.h"

#include "Engine.h"
#include "Time.h"

ResponseClock::~ResponseClock()
{
    // The listener captures this, so it must not outlive the object.
    ForgetDraw();
}

void ResponseClock::StartAtNextDrawnFrame()
{
    // A restart drops the earlier listener and start time, so at most one listener is registered.
    Stop();
    // The renderer listens first, so this runs once the frame has been drawn.
    _drawListener = Engine::OnDraw().AddListener(
        [this]
        {
            _startedAt = Time::Now();
            _pausedAtStart = Time::PausedTime();
            ForgetDraw();
        });
}

void ResponseClock::Stop()
{
    ForgetDraw();
    _startedAt.reset();
}

std::optional<double> ResponseClock::SecondsTo(double inTimestamp) const
{
    if (!_startedAt)
    {
        return std::nullopt;
    }
    // Started at 10.0 with 1.0 second paused since, a timestamp of 12.5 gives 1.5.
    return inTimestamp - *_startedAt - (Time::PausedTime() - _pausedAtStart);
}

double ResponseClock::DecidingMoment(double inPressTime) const
{
    return _startedAt && inPressTime >= *_startedAt ? inPressTime : Time::Now();
}

void ResponseClock::ForgetDraw()
{
    if (_drawListener)
    {
        Engine::OnDraw().RemoveListener(*_drawListener);
        _drawListener.reset();
    }
}

#pragma once

#include "Event.h"

#include <optional>

// Times a response from the first drawn frame of what it answers to the press that decides it, on the
// monotonic clock of Time::Now, which input timestamps share. Real time, so a long frame is counted whole;
// time spent paused (time scale 0) is left out, as the game's own timers leave it out.
class ResponseClock
{
public:
    ResponseClock() = default;
    ~ResponseClock();
    ResponseClock(const ResponseClock&) = delete;
    ResponseClock& operator=(const ResponseClock&) = delete;

    // The interval begins when the next frame has been drawn (in this frame, if it is not drawn yet).
    void StartAtNextDrawnFrame();
    void Stop();
    // True from the drawn frame on, until Stop.
    bool HasStarted() const { return _startedAt.has_value(); }

    // Seconds from the drawn frame to inTimestamp (Time::Now or an input timestamp), pauses left out;
    // none before the frame is drawn.
    std::optional<double> SecondsTo(double inTimestamp) const;
    // The moment that decides a response: the press at inPressTime when it came after the drawn frame, else
    // now (a response made in code, with no press of its own).
    double DecidingMoment(double inPressTime) const;

private:
    void ForgetDraw();

    std::optional<double> _startedAt;
    double _pausedAtStart = 0.0;
    std::optional<ListenerToken> _drawListener;
};

#include "FramePacer.h"

#include <SDL.h>

FramePacer::FramePacer(int inTargetFrameRate)
    : _targetFrameRate(inTargetFrameRate), _frequency(SDL_GetPerformanceFrequency()),
      _previous(SDL_GetPerformanceCounter()), _deadline(_previous)
{
}

void FramePacer::SetTargetFrameRate(int inFrameRate)
{
    _targetFrameRate = inFrameRate;
    _deadline = SDL_GetPerformanceCounter();
}

double FramePacer::WaitForNextFrame()
{
    if (_targetFrameRate > 0)
    {
        const std::uint64_t period = _frequency / static_cast<std::uint64_t>(_targetFrameRate);
        _deadline += period;
        std::uint64_t now = SDL_GetPerformanceCounter();
        // A frame that ran late starts a new schedule rather than rushing the next ones to catch up.
        if (now > _deadline + period)
        {
            _deadline = now;
        }
        // Sleep in whole milliseconds while more than two remain, then yield until the deadline: sleeps
        // overshoot by about a millisecond, which at 120 frames a second is an eighth of the frame.
        const std::uint64_t twoMilliseconds = _frequency / 500;
        while (now + twoMilliseconds < _deadline)
        {
            SDL_Delay(static_cast<Uint32>((_deadline - now - twoMilliseconds) * 1000 / _frequency + 1));
            now = SDL_GetPerformanceCounter();
        }
        while (now < _deadline)
        {
            SDL_Delay(0);
            now = SDL_GetPerformanceCounter();
        }
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - _previous) / static_cast<double>(_frequency);
    _previous = now;
    return elapsed;
}

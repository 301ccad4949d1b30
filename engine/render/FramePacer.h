#pragma once

#include <cstdint>

// Holds the window loop to a target frame rate by sleeping until the next frame is due.
class FramePacer
{
public:
    explicit FramePacer(int inTargetFrameRate);

    // 0 or less: no waiting.
    void SetTargetFrameRate(int inFrameRate);
    int TargetFrameRate() const { return _targetFrameRate; }

    // Waits until the next frame is due and returns the real seconds since the previous call.
    double WaitForNextFrame();

private:
    int _targetFrameRate;
    std::uint64_t _frequency;
    std::uint64_t _previous;
    std::uint64_t _deadline;
};

#pragma once

#include <cstdint>

// Frame time of the engine. Scaled (game) time stops while the time scale is 0; unscaled (real) time does
// not. The engine advances it; tests drive it with simulated frame times.
class Time
{
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    // A long stall (a phone waking up) is not replayed as hundreds of physics steps.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    // Game time of this frame (the fixed step during physics steps).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Totals since start, in game and real time.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    static float TimeScale();
    static void SetTimeScale(float inScale);
    static std::uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int inFramesPerSecond);

    // Seconds on the monotonic clock that input timestamps and drawn frames share: the simulated real time
    // (UnscaledTimeSinceStart) unless a platform clock is set, as a window does.
    static double Now();
    // Null goes back to the simulated clock.
    static void SetClock(double (*inClock)());
    // Real seconds spent in frames run at a time scale of 0, so intervals can leave pauses out.
    static double PausedTime();

private:
    friend class Engine;
    static void BeginFrame(float inRealDeltaSeconds);
    static void SetInFixedStep(bool inFixed);
    static void Reset();
};

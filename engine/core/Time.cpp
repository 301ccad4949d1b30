/*
 * Keeps the frame clock in file-level variables that BeginFrame advances and the getters read
 * without locking. Real time enters the unscaled total in full, while game time is clamped and
 * then scaled, so the two drift apart after stalls, pauses and scale changes.
 */
#include "Time.h"

#include <algorithm>

namespace
{
float g_deltaTime = 0.0f;
float g_unscaledDeltaTime = 0.0f;
double g_time = 0.0;
double g_unscaledTime = 0.0;
float g_timeScale = 1.0f;
std::uint64_t g_frameCount = 0;
int g_targetFrameRate = 60;
bool g_inFixedStep = false;
double (*g_clock)() = nullptr;
double g_pausedTime = 0.0;
} // namespace

float Time::DeltaTime()
{
    // During a fixed step the time scale has no effect on the value returned.
    return g_inFixedStep ? FIXED_DELTA_TIME : g_deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return g_unscaledDeltaTime;
}
double Time::TimeSinceStart()
{
    return g_time;
}
double Time::UnscaledTimeSinceStart()
{
    return g_unscaledTime;
}
float Time::TimeScale()
{
    return g_timeScale;
}
void Time::SetTimeScale(float inScale)
{
    // A negative scale becomes exactly 0, which BeginFrame counts as a pause.
    g_timeScale = std::max(0.0f, inScale);
}
std::uint64_t Time::FrameCount()
{
    return g_frameCount;
}
int Time::TargetFrameRate()
{
    return g_targetFrameRate;
}
void Time::SetTargetFrameRate(int inFramesPerSecond)
{
    g_targetFrameRate = inFramesPerSecond;
}

double Time::Now()
{
    return g_clock != nullptr ? g_clock() : g_unscaledTime;
}

void Time::SetClock(double (*inClock)())
{
    g_clock = inClock;
}

double Time::PausedTime()
{
    return g_pausedTime;
}

void Time::BeginFrame(float inRealDeltaSeconds)
{
    const float real = std::max(0.0f, inRealDeltaSeconds);
    g_unscaledDeltaTime = real;
    g_unscaledTime += real;
    if (g_timeScale == 0.0f)
    {
        g_pausedTime += real;
    }
    // Clamped before scaling: a 2 s stall at scale 0.5 adds 1/3 * 0.5, about 0.167 s, to game
    // time, but 2 s to the unscaled total.
    g_deltaTime = std::min(real, MAXIMUM_DELTA_TIME) * g_timeScale;
    g_time += g_deltaTime;
    ++g_frameCount;
}

void Time::SetInFixedStep(bool inFixed)
{
    g_inFixedStep = inFixed;
}

// A clock given to SetClock stays set.
void Time::Reset()
{
    g_deltaTime = 0.0f;
    g_unscaledDeltaTime = 0.0f;
    g_time = 0.0;
    g_unscaledTime = 0.0;
    g_timeScale = 1.0f;
    g_frameCount = 0;
    g_targetFrameRate = 60;
    g_inFixedStep = false;
    g_pausedTime = 0.0;
}

/*
 * Advances the engine frame by frame, with frame lengths the caller sets.
 */
#include "HeadlessDriver.h"

#include "Engine.h"

#include <cmath>

void HeadlessDriver::Step(float inDeltaSeconds)
{
    Engine::StepFrame(inDeltaSeconds);
}

void HeadlessDriver::RunFor(float inSeconds, int inFramesPerSecond)
{
    // Rounding keeps the last frame when the product lands just below a whole number.
    const int frames = static_cast<int>(std::lround(inSeconds * static_cast<float>(inFramesPerSecond)));
    const float delta = 1.0f / static_cast<float>(inFramesPerSecond);
    for (int i = 0; i < frames; ++i)
    {
        Engine::StepFrame(delta);
    }
}

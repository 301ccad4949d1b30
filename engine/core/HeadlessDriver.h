#pragma once

// Drives the engine with simulated time, for tests and headless runs: nothing here reads the wall clock.
class HeadlessDriver
{
public:
    // One frame that lasted inDeltaSeconds of real time.
    static void Step(float inDeltaSeconds);
    // inSeconds of frames at inFramesPerSecond (rounded to whole frames).
    static void RunFor(float inSeconds, int inFramesPerSecond = 60);
};

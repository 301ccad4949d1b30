#pragma once

#include "AppOptions.h"

#include <iosfwd>

// One run of the game: start-up (data folder, seed, asset types, scenes and assets), then the window loop, or
// a headless run on simulated time, either of them optionally played by a script, and at the end the
// screenshot. Without a script a headless run lasts HEADLESS_SECONDS of game time.
class App
{
public:
    static constexpr float HEADLESS_SECONDS = 1.0f;

    // Returns the exit code: 0 when the run went through, 1 when start-up, the script or the screenshot
    // failed. What failed is written to outErrors in one line.
    static int Run(const AppOptions& inOptions, std::ostream& outErrors);
};

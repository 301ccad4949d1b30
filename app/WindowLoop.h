#pragma once

#include <memory>

// The loop that steps the game's frames in a window until the game quits. The desktop's blocks and returns
// when the game quits; the browser's hands the frames to the page's animation frames and returns at once to
// no one (the stack unwinds), so it keeps inSession alive for as long as the page runs.
class WindowLoop
{
public:
    static void Run(std::shared_ptr<void> inSession);
};

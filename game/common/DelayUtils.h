#pragma once

#include "engine/core/Routine.h"

#include <functional>

class DelayUtils
{
public:
    // Waits inDelay seconds, of real time with inIgnoreTimeScale and of game time (which stops while the game
    // is paused) otherwise, then runs inAction once.
    static Routine DelayedAction(std::function<void()> inAction, float inDelay, bool inIgnoreTimeScale);
};

#pragma once

#include "engine/core/Component.h"

// Pauses and resumes game time for buttons and scene events. The time scale is process-wide and stays as last
// set, also across scene changes; real-time steps (popups, messages, fades) keep running while paused.
class TimeManager : public Component
{
public:
    static constexpr int TIMESCALE_PAUSED = 0;
    static constexpr int TIMESCALE_RESUMED = 1;

    void PauseGame();
    void ResumeGame();
};

/*
 * Switches the time scale between 0 and 1; pauses do not nest.
 */
#include "TimeManager.h"

#include "engine/core/Time.h"

void TimeManager::PauseGame()
{
    Time::SetTimeScale(static_cast<float>(TIMESCALE_PAUSED));
}

void TimeManager::ResumeGame()
{
    Time::SetTimeScale(static_cast<float>(TIMESCALE_RESUMED));
}

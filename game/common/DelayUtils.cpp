/*
 * Waits once on the chosen clock, then calls the action unless it is empty.
 */
#include "DelayUtils.h"

Routine DelayUtils::DelayedAction(std::function<void()> inAction, float inDelay, bool inIgnoreTimeScale)
{
    if (inIgnoreTimeScale)
    {
        co_await WaitForSecondsRealtime{inDelay};
    }
    else
    {
        co_await WaitForSeconds{inDelay};
    }
    if (inAction)
    {
        inAction();
    }
}

/*
 * Shows the value once in Start, then again on each subscribed event until OnDestroy.
 */
#include "AbstractPlayerData.h"

std::string AbstractPlayerData::GetData()
{
    return {};
}

void AbstractPlayerData::ListenTo(Action& inEvent)
{
    // The method is virtual, so the event reaches the subclass's override.
    _subscriptions.Add<AbstractPlayerData>(inEvent, this, &AbstractPlayerData::UpdateDisplayedData);
}

void AbstractPlayerData::Start()
{
    UpdateDisplayedData();
    Subscribe();
}

void AbstractPlayerData::OnDestroy()
{
    _subscriptions.RemoveAll<AbstractPlayerData>(this, &AbstractPlayerData::UpdateDisplayedData);
}

/*
 * Passes the string from GetData to the label, in Start and on each subscribed event.
 */
#include "AbstractPlayerDataText.h"

std::string AbstractPlayerDataText::GetData()
{
    return {};
}

void AbstractPlayerDataText::UpdateDisplayedData()
{
    SetDisplayedText(GetData());
}

void AbstractPlayerDataText::ListenTo(Action& inEvent)
{
    _subscriptions.Add<AbstractPlayerDataText>(inEvent, this, &AbstractPlayerDataText::UpdateDisplayedData);
}

void AbstractPlayerDataText::Start()
{
    UpdateDisplayedData();
    Subscribe();
}

void AbstractPlayerDataText::OnDestroy()
{
    // This must name the same target and method as ListenTo, or the listener would stay
    // registered.
    _subscriptions.RemoveAll<AbstractPlayerDataText>(this, &AbstractPlayerDataText::UpdateDisplayedData);
}

#pragma once

#include "DataSubscriptions.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

// The base of components that show a profile or progress value: they show it when first active, then
// refresh on the events that Subscribe chooses, until they are destroyed.
class AbstractPlayerData : public Component
{
public:
    // Subscribes UpdateDisplayedData to the events that concern the component, through ListenTo.
    virtual void Subscribe() = 0;
    virtual std::string GetData();
    virtual void UpdateDisplayedData() = 0;

protected:
    // Adds UpdateDisplayedData to the event until the component is destroyed.
    void ListenTo(Action& inEvent);

    // Subclasses that override these call them.
    void Start() override;
    void OnDestroy() override;

private:
    DataSubscriptions _subscriptions;
};

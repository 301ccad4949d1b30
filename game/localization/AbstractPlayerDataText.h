#pragma once

#include "DataSubscriptions.h"
#include "TextDisplay.h"

#include "engine/core/Event.h"

#include <string>

// The base of text labels that show a profile or progress value: shown when first active, refreshed on the
// events that Subscribe chooses, until destroyed.
class AbstractPlayerDataText : public TextDisplay
{
public:
    // Subscribes UpdateDisplayedData to the events that concern the component, through ListenTo.
    virtual void Subscribe() = 0;
    // The text to show.
    virtual std::string GetData();
    virtual void UpdateDisplayedData();

protected:
    // Adds UpdateDisplayedData to the event until the component is destroyed.
    void ListenTo(Action& inEvent);

    // Subclasses that override these call them.
    void Start() override;
    void OnDestroy() override;

private:
    DataSubscriptions _subscriptions;
};

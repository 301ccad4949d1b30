#pragma once

#include "ShareDataButton.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Repeats, silently, an upload that failed in an earlier run: when first active and the settings store
// remembers a failure, it asks its share-data button for an upload without any popup or notification.
class DataRetryer : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetShareDataButton(Handle<ShareDataButton> inButton) { _shareDataButton = inButton; }

protected:
    void Awake() override;
    void Start() override;

private:
    Handle<ShareDataButton> _shareDataButton;
};

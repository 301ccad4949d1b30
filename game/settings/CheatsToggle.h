#pragma once

#include "CustomToggle.h"
#include "game/common/AbstractDataModifier.h"
#include "game/taskassets/DisplaySettings.h"

#include "engine/core/Handle.h"

// The cheats mode switch: the settings' Cheats follows the switch from its first activation on.
class CheatsToggle : public AbstractDataModifier
{
public:
    void Subscribe() override;
    void ModifyData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetDisplaySettings(DisplaySettings* inSettings) { _displaySettings = inSettings; }
    void SetCustomToggle(CustomToggle* inToggle) { _customToggle = inToggle; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    DisplaySettings* _displaySettings = nullptr;
    Handle<CustomToggle> _customToggle;
    bool _subscribed = false;
};

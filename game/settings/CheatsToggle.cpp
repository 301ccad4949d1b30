/*
 * Copies the switch's state into the settings' Cheats, once at start and again on each switch
 * event. Both events share one handler, which reads IsOn, so it relies on CustomToggle storing its
 * state before it raises an event.
 */
#include "CheatsToggle.h"

#include "game/common/DebugUtils.h"

void CheatsToggle::Awake()
{
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
    DebugUtils::CheckAssign(_customToggle, "_customToggle");
}

void CheatsToggle::Start()
{
    Subscribe();
    // The switch may have raised its starting event before this subscription; if it starts later,
    // that event corrects the value.
    ModifyData();
}

void CheatsToggle::Subscribe()
{
    if (_customToggle)
    {
        _customToggle->OnToggledOn.AddListener(this, &CheatsToggle::ModifyData);
        _customToggle->OnToggledOff.AddListener(this, &CheatsToggle::ModifyData);
        _subscribed = true;
    }
}

void CheatsToggle::OnDestroy()
{
    // The switch may outlive this component on its object.
    if (_subscribed && _customToggle)
    {
        _customToggle->OnToggledOn.RemoveListener(this, &CheatsToggle::ModifyData);
        _customToggle->OnToggledOff.RemoveListener(this, &CheatsToggle::ModifyData);
    }
}

void CheatsToggle::ModifyData()
{
    if (_displaySettings != nullptr && _customToggle)
    {
        _displaySettings->Cheats = _customToggle->IsOn();
    }
}

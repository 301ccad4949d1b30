/*
 * Keeps an on/off state that is changed through SetState: it stores the value, plays the matching
 * animation and then raises the matching event, so a listener that reads IsOn gets the new state.
 */
#include "CustomToggle.h"

#include "engine/core/GameObject.h"
#include "game/common/Constants.h"

void CustomToggle::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
    _animator = GetGameObject().GetComponent<Animator>();
}

void CustomToggle::Start()
{
    if (_button)
    {
        _button->OnClick.AddListener(this, &CustomToggle::Toggle);
    }
    // Goes through SetState so that listeners already subscribed learn the starting value.
    SetState(_defaultState);
}

void CustomToggle::SetState(bool inIsOn)
{
    _isOn = inIsOn;
    if (_animator)
    {
        _animator->Play(inIsOn ? Constants::ANIMATOR_TOGGLEON : Constants::ANIMATOR_TOGGLEOFF);
    }
    HandleEvents(inIsOn);
}

void CustomToggle::Toggle()
{
    SetState(!_isOn);
}

void CustomToggle::HandleEvents(bool inIsOn)
{
    if (inIsOn)
    {
        OnToggledOn.Invoke();
    }
    else
    {
        OnToggledOff.Invoke();
    }
}

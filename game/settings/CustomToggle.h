#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

// A switch drawn by its animator's "ToggleOn" and "ToggleOff" states; every press flips it. Each state
// change raises its event, also when the state stays the same.
class CustomToggle : public Component
{
public:
    Action OnToggledOn;
    Action OnToggledOff;

    bool IsOn() const { return _isOn; }
    void SetState(bool inIsOn);
    void Toggle();

    // Set up before the object is created (template code), as the editor would.
    void SetDefaultState(bool inDefaultState) { _defaultState = inDefaultState; }

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleEvents(bool inIsOn);

    bool _isOn = false;
    bool _defaultState = false;
    Handle<Button> _button;
    Handle<Animator> _animator;
};

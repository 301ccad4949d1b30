#pragma once

#include "CustomToggle.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The sound switch: on, every sound plays; off, none does. The choice is kept in the settings store, so it
// holds on the next start (ApplyStoredChoice, at start).
class SoundToggle : public Component
{
public:
    static constexpr const char* MUTED_KEY = "SoundMuted";

    // Mutes or not as the store says; a store without the key plays sounds.
    static void ApplyStoredChoice();

    // Set up before the object is created (template code), as the editor would. The switch starts in the
    // stored state.
    void SetCustomToggle(CustomToggle* inToggle);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSwitched();

    Handle<CustomToggle> _customToggle;
    bool _subscribed = false;
};

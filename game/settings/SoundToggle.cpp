/*
 * Links a switch, the audio mute flag and a stored integer; the switch being on means not muted.
 * ApplyStoredChoice has to run before SetCustomToggle, because the switch's default is taken from
 * the current mute flag and not from the store.
 */
#include "SoundToggle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SettingsStore.h"
#include "game/common/DebugUtils.h"

void SoundToggle::ApplyStoredChoice()
{
    // Only 1 mutes; any other stored number plays sounds.
    AudioSource::SetMuted(SettingsStore::GetInt(MUTED_KEY) == 1);
}

void SoundToggle::SetCustomToggle(CustomToggle* inToggle)
{
    _customToggle = inToggle;
    if (inToggle != nullptr)
    {
        inToggle->SetDefaultState(!AudioSource::Muted());
    }
}

void SoundToggle::Start()
{
    DebugUtils::CheckAssign(_customToggle, "_customToggle");
    if (_customToggle)
    {
        _customToggle->OnToggledOn.AddListener(this, &SoundToggle::OnSwitched);
        _customToggle->OnToggledOff.AddListener(this, &SoundToggle::OnSwitched);
        _subscribed = true;
    }
}

void SoundToggle::OnDestroy()
{
    // The switch may outlive this component on its object.
    if (_subscribed && _customToggle)
    {
        _customToggle->OnToggledOn.RemoveListener(this, &SoundToggle::OnSwitched);
        _customToggle->OnToggledOff.RemoveListener(this, &SoundToggle::OnSwitched);
    }
}

void SoundToggle::OnSwitched()
{
    if (!_customToggle)
    {
        return;
    }
    // The event the switch raises at its own Start can arrive here too, and then the starting
    // state is stored again.
    const bool muted = !_customToggle->IsOn();
    AudioSource::SetMuted(muted);
    SettingsStore::SetInt(MUTED_KEY, muted ? 1 : 0);
}

/*
 * Plays the object's audio source on player button clicks, from Awake until OnDestroy.
 */
#include "TapSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/common/DebugUtils.h"

void TapSound::Awake()
{
    _source = GetGameObject().GetComponent<AudioSource>();
    DebugUtils::CheckAssign(_source, "_source");
    Button::OnAnyPlayerClick.AddListener(this, &TapSound::Play);
}

void TapSound::OnDestroy()
{
    // The event is static and outlives this object, so the listener must be taken off here.
    Button::OnAnyPlayerClick.RemoveListener(this, &TapSound::Play);
}

void TapSound::Play()
{
    if (_source)
    {
        _source->Play();
    }
}

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// A light click for every button the player taps, played by the audio source on its object.
class TapSound : public Component
{
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play();

    Handle<AudioSource> _source;
};

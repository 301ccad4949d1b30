#pragma once

#include "engine/audio/AudioClip.h"

// Sounds the project makes itself rather than ships as recordings.
class SoundSynth
{
public:
    static constexpr int DEFAULT_RATE = 44100;

    // A card turning over: a short rising swish of filtered noise ending in a soft slap, about 0.12 s,
    // mono. The same every time.
    static AudioClip CardFlip(int inSampleRate = DEFAULT_RATE);
};

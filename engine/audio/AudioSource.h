#pragma once

#include "AudioClip.h"
#include "AudioMixer.h"

#include "engine/core/Component.h"

#include <memory>

class SoundPlayer;

// A sound on a scene object: its clip played at a pitch (the playback rate: 2 is an octave up) and a volume,
// through the one sound output of the process. Disabling or destroying the source stops what it plays.
class AudioSource : public Component
{
public:
    std::shared_ptr<const AudioClip> Clip;
    float Pitch = 1.0f;
    float Volume = 1.0f;
    bool Loop = false;

    // Where every source plays: the app's sound player, or a mixer without a device (mixing offline, tests).
    // With neither, sources stay silent. The output must outlive the sources' use of it.
    static void SetOutput(SoundPlayer* inPlayer);
    static void SetOutput(AudioMixer* inMixer);
    static void ClearOutput();
    // While muted no source starts a sound (the player's sound switch); what plays already plays out.
    static void SetMuted(bool inMuted);
    static bool Muted();

    // Plays the clip from its start, stopping what this source played before; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override;

private:
    AudioMixer::VoiceId _voice = AudioMixer::NO_VOICE;
};

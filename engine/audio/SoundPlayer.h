#pragma once

#include "AudioMixer.h"

#include <SDL.h>

#include <memory>

// Plays clips on the default audio device through the mixer. Without a device (a headless machine, no
// sound card) it logs one warning per process and stays silent; every call still works.
class SoundPlayer
{
public:
    using VoiceId = AudioMixer::VoiceId;

    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool HasDevice() const { return _device != 0; }

    // NO_VOICE when silent.
    VoiceId Play(std::shared_ptr<const AudioClip> inClip, float inPitch = 1.0f, float inVolume = 1.0f,
                 bool inLoop = false);
    void Stop(VoiceId inVoice);
    void StopAll();
    bool IsPlaying(VoiceId inVoice) const;

private:
    static void SDLCALL FillBuffer(void* inPlayer, Uint8* outStream, int inLength);
    static void WarnOnce(const char* inWhat);

    // Holds the device lock while the main thread touches the mixer that the audio thread reads.
    class DeviceLock
    {
    public:
        explicit DeviceLock(SDL_AudioDeviceID inDevice) : _device(inDevice) { SDL_LockAudioDevice(_device); }
        ~DeviceLock() { SDL_UnlockAudioDevice(_device); }
        DeviceLock(const DeviceLock&) = delete;
        DeviceLock& operator=(const DeviceLock&) = delete;

    private:
        SDL_AudioDeviceID _device;
    };

    bool _audioStarted = false;
    SDL_AudioDeviceID _device = 0;
    std::unique_ptr<AudioMixer> _mixer;
};

/*
 * Opens an SDL audio device and feeds it from a mixer. SDL pulls sound by calling FillBuffer on
 * its audio thread, while the public calls change the same mixer under the device lock. A device
 * id other than 0 means that the mixer exists too once the constructor is done, so HasDevice
 * guards both.
 */
#include "SoundPlayer.h"

#include "engine/core/Log.h"

#include <atomic>
#include <string>

namespace
{
constexpr int PREFERRED_RATE = 48000;
constexpr Uint16 BUFFER_FRAMES = 512;
} // namespace

SoundPlayer::SoundPlayer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        WarnOnce("SDL audio could not start");
        return;
    }
    // Remembered apart from the device, because the subsystem must be shut down even when no
    // device opened.
    _audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = PREFERRED_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = &SoundPlayer::FillBuffer;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // SDL converts to the device's own format and channels; only the rate is taken as the device has it.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0)
    {
        WarnOnce("No audio device could be opened");
        return;
    }
    // The device opens paused, so the mixer is in place before the first callback reads it. It
    // mixes at the obtained rate, which may differ from the preferred one.
    _mixer = std::make_unique<AudioMixer>(obtained.freq, wanted.channels);
    SDL_PauseAudioDevice(_device, 0);
}

SoundPlayer::~SoundPlayer()
{
    if (_device != 0)
    {
        // Closing ends the callbacks while _mixer is still alive, as members are destroyed after
        // this body.
        SDL_CloseAudioDevice(_device);
    }
    if (_audioStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundPlayer::WarnOnce(const char* inWhat)
{
    static std::atomic<bool> warned{false};
    // The exchange lets one caller through, even if two threads get here together.
    if (!warned.exchange(true))
    {
        Log::Warning(std::string(inWhat) + " (" + SDL_GetError() + "); the game goes on without sound");
    }
}

void SDLCALL SoundPlayer::FillBuffer(void* inPlayer, Uint8* outStream, int inLength)
{
    AudioMixer& mixer = *static_cast<SoundPlayer*>(inPlayer)->_mixer;
    // SDL gives the length in bytes: with two channels, 4096 bytes / (4 * 2) are 512 frames.
    const size_t frames = static_cast<size_t>(inLength) / (sizeof(float) * mixer.OutputChannels());
    mixer.Mix(reinterpret_cast<float*>(outStream), frames);
}

SoundPlayer::VoiceId SoundPlayer::Play(std::shared_ptr<const AudioClip> inClip, float inPitch, float inVolume,
                                       bool inLoop)
{
    if (!HasDevice())
    {
        return AudioMixer::NO_VOICE;
    }
    DeviceLock lock(_device);
    return _mixer->Play(std::move(inClip), inPitch, inVolume, inLoop);
}

void SoundPlayer::Stop(VoiceId inVoice)
{
    if (HasDevice())
    {
        DeviceLock lock(_device);
        _mixer->Stop(inVoice);
    }
}

void SoundPlayer::StopAll()
{
    if (HasDevice())
    {
        DeviceLock lock(_device);
        _mixer->StopAll();
    }
}

bool SoundPlayer::IsPlaying(VoiceId inVoice) const
{
    if (!HasDevice())
    {
        return false;
    }
    DeviceLock lock(_device);
    return _mixer->IsPlaying(inVoice);
}

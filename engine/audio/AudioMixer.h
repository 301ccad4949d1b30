#pragma once

#include "AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

// Mixes playing clips into an output buffer, each resampled to its pitch by linear interpolation:
// pitch 2 plays twice as fast (an octave up), 0.5 half as fast. It knows no device, so tests drive it
// directly; the sound player calls it from SDL's audio thread under the device lock.
class AudioMixer
{
public:
    using VoiceId = std::uint32_t;
    static constexpr VoiceId NO_VOICE = 0;
    static constexpr size_t MAX_VOICES = 32;
    static constexpr float MIN_PITCH = 0.05f;
    static constexpr float MAX_PITCH = 8.0f;

    AudioMixer(int inOutputRate, int inOutputChannels);

    // Pitch and volume are bounded; with every voice busy the oldest one stops for the new one.
    VoiceId Play(std::shared_ptr<const AudioClip> inClip, float inPitch = 1.0f, float inVolume = 1.0f,
                 bool inLoop = false);
    void Stop(VoiceId inVoice);
    void StopAll();
    bool IsPlaying(VoiceId inVoice) const;
    size_t VoiceCount() const { return _voices.size(); }

    int OutputRate() const { return _outputRate; }
    int OutputChannels() const { return _outputChannels; }

    // Overwrites inFrameCount interleaved frames with the sum of the voices, bounded to -1..1, and moves
    // every voice on; voices that reach their end are dropped.
    void Mix(float* outSamples, size_t inFrameCount);

private:
    struct Voice
    {
        VoiceId Id;
        std::shared_ptr<const AudioClip> Clip;
        double Position;
        double Step;
        float Volume;
        bool Loop;
    };

    // Adds one voice into the buffer; false once it has ended.
    bool MixVoice(Voice& ioVoice, float* outSamples, size_t inFrameCount) const;

    int _outputRate;
    int _outputChannels;
    std::vector<Voice> _voices;
    VoiceId _nextId = 1;
};

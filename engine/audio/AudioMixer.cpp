/*
 * Keeps a list of playing voices and sums them into a float buffer on request. Play fixes each
 * voice's step through its clip, and Mix advances the positions and removes voices that have
 * ended. The class does no locking, so callers on different threads must serialize their calls.
 */
#include "AudioMixer.h"

#include <algorithm>
#include <cmath>

AudioMixer::AudioMixer(int inOutputRate, int inOutputChannels)
    : _outputRate(std::max(inOutputRate, 1)), _outputChannels(std::clamp(inOutputChannels, 1, 2))
{
    // Play keeps the list within this size, so adding a voice does not reallocate it.
    _voices.reserve(MAX_VOICES);
}

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> inClip, float inPitch, float inVolume,
                                     bool inLoop)
{
    if (!inClip || inClip->FrameCount() == 0)
    {
        return NO_VOICE;
    }
    if (_voices.size() >= MAX_VOICES)
    {
        // Voices are appended and removals keep their order, so the first is the oldest, looping
        // or not.
        _voices.erase(_voices.begin());
    }
    // Clamping would let a NaN through, so values that are not finite become 1.
    const float pitch = std::isfinite(inPitch) ? std::clamp(inPitch, MIN_PITCH, MAX_PITCH) : 1.0f;
    const float volume = std::isfinite(inVolume) ? std::clamp(inVolume, 0.0f, 1.0f) : 1.0f;
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output steps by 1.
    const double step = static_cast<double>(pitch) * inClip->SampleRate() / _outputRate;
    const VoiceId id = _nextId++;
    // After the counter wraps, 0 is skipped because it means no voice.
    if (_nextId == NO_VOICE)
    {
        ++_nextId;
    }
    _voices.push_back({id, std::move(inClip), 0.0, step, volume, inLoop});
    return id;
}

void AudioMixer::Stop(VoiceId inVoice)
{
    std::erase_if(_voices, [inVoice](const Voice& inEntry) { return inEntry.Id == inVoice; });
}

void AudioMixer::StopAll()
{
    _voices.clear();
}

bool AudioMixer::IsPlaying(VoiceId inVoice) const
{
    return std::any_of(_voices.begin(), _voices.end(),
                       [inVoice](const Voice& inEntry) { return inEntry.Id == inVoice; });
}

void AudioMixer::Mix(float* outSamples, size_t inFrameCount)
{
    const size_t sampleCount = inFrameCount * static_cast<size_t>(_outputChannels);
    std::fill(outSamples, outSamples + sampleCount, 0.0f);
    std::erase_if(_voices, [&](Voice& ioVoice) { return !MixVoice(ioVoice, outSamples, inFrameCount); });
    // The limit applies to the finished sum: two voices at 0.8 give 1.6, which becomes 1, while
    // opposite signs may still cancel.
    for (size_t i = 0; i < sampleCount; ++i)
    {
        outSamples[i] = std::clamp(outSamples[i], -1.0f, 1.0f);
    }
}

bool AudioMixer::MixVoice(Voice& ioVoice, float* outSamples, size_t inFrameCount) const
{
    const AudioClip& clip = *ioVoice.Clip;
    const size_t frames = clip.FrameCount();
    const double length = static_cast<double>(frames);
    for (size_t frame = 0; frame < inFrameCount; ++frame)
    {
        if (ioVoice.Position >= length)
        {
            if (!ioVoice.Loop)
            {
                return false;
            }
            // The remainder keeps the loop in time: 100.5 in a clip of 100 frames becomes 0.5. It
            // also copes with a step longer than the clip.
            ioVoice.Position = std::fmod(ioVoice.Position, length);
        }
        const auto index = static_cast<size_t>(ioVoice.Position);
        const auto fraction = static_cast<float>(ioVoice.Position - static_cast<double>(index));
        // The sample after the last is the first again for a loop, the last held otherwise.
        const size_t next = index + 1 < frames ? index + 1 : (ioVoice.Loop ? 0 : index);
        auto sampleAt = [&](int inChannel)
        {
            const float from = clip.Sample(index, inChannel);
            // A quarter of the way from 0.2 to 0.6 gives 0.3.
            return from + (clip.Sample(next, inChannel) - from) * fraction;
        };
        float* out = outSamples + frame * static_cast<size_t>(_outputChannels);
        if (clip.Channels() == _outputChannels)
        {
            for (int channel = 0; channel < _outputChannels; ++channel)
            {
                out[channel] += sampleAt(channel) * ioVoice.Volume;
            }
        }
        else if (clip.Channels() == 1)
        {
            const float value = sampleAt(0) * ioVoice.Volume;
            out[0] += value;
            out[1] += value;
        }
        else
        {
            // Both counts are 1 or 2, so this case is a stereo clip on a mono output; halving the
            // sum keeps it within the range of its channels.
            out[0] += 0.5f * (sampleAt(0) + sampleAt(1)) * ioVoice.Volume;
        }
        ioVoice.Position += ioVoice.Step;
    }
    // Reports the end in the same call that plays the last frame, so IsPlaying turns false without
    // waiting for another Mix.
    return ioVoice.Loop || ioVoice.Position < length;
}

#pragma once

#include <memory>
#include <string>
#include <vector>

// A sound held in memory as float samples, interleaved by channel (mono or stereo).
class AudioClip
{
public:
    AudioClip(std::vector<float> inSamples, int inChannels, int inSampleRate);

    // A WAV file in any format SDL reads, kept at its own rate; nullptr (logged) when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& inPath);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    size_t FrameCount() const { return _samples.size() / static_cast<size_t>(_channels); }
    float Duration() const { return static_cast<float>(FrameCount()) / static_cast<float>(_sampleRate); }
    const std::vector<float>& Samples() const { return _samples; }
    float Sample(size_t inFrame, int inChannel) const { return _samples[inFrame * _channels + inChannel]; }

private:
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
};

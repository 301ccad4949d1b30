#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace
{
constexpr float PI = std::numbers::pi_v<float>;
constexpr float LENGTH = 0.12f;
constexpr float SWISH_LENGTH = 0.07f;
constexpr float SLAP_START = 0.06f;
constexpr float PEAK = 0.8f;
constexpr float FADE_OUT = 0.004f;

// A fixed noise source, so the sound does not depend on the game's random generator or its seed.
class Noise
{
public:
    float Next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state = 0x9E3779B9u;
};

// A state-variable filter; its band-pass output is used for the swish, its low-pass for the slap.
class Filter
{
public:
    void Run(float inInput, float inCutoff, float inDamping, int inSampleRate)
    {
        const float frequency = 2.0f * std::sin(PI * std::min(inCutoff, 0.45f * inSampleRate) / inSampleRate);
        Low += frequency * Band;
        const float high = inInput - Low - inDamping * Band;
        Band += frequency * high;
    }

    float Low = 0.0f;
    float Band = 0.0f;
};
} // namespace

AudioClip SoundSynth::CardFlip(int inSampleRate)
{
    const int rate = std::max(inSampleRate, 8000);
    const auto frames = static_cast<size_t>(LENGTH * rate);
    std::vector<float> samples(frames);
    Noise noise;
    Filter swishFilter;
    Filter slapFilter;
    for (size_t i = 0; i < frames; ++i)
    {
        const float t = static_cast<float>(i) / rate;
        const float white = noise.Next();

        // The card cutting the air: noise in a band that rises from 2 to 5 kHz, swelling and fading.
        float swish = 0.0f;
        if (t < SWISH_LENGTH)
        {
            const float progress = t / SWISH_LENGTH;
            const float envelope = std::pow(std::sin(PI * progress), 2.0f);
            swishFilter.Run(white, 2000.0f + 3000.0f * progress, 0.7f, rate);
            swish = 0.5f * envelope * swishFilter.Band;
        }

        // The card landing: a dull burst of noise and a low thump, both dying within a few milliseconds.
        float slap = 0.0f;
        if (t >= SLAP_START)
        {
            const float since = t - SLAP_START;
            const float attack = std::min(since / 0.001f, 1.0f);
            slapFilter.Run(white, 2500.0f, 1.2f, rate);
            slap = attack * (0.9f * slapFilter.Low * std::exp(-since / 0.008f) +
                             0.35f * std::sin(2.0f * PI * 180.0f * since) * std::exp(-since / 0.01f));
        }
        samples[i] = swish + slap;
    }

    float peak = 0.0f;
    for (float sample : samples)
    {
        peak = std::max(peak, std::abs(sample));
    }
    const auto fadeFrames = static_cast<size_t>(FADE_OUT * rate);
    for (size_t i = 0; i < frames; ++i)
    {
        const float fade = i + fadeFrames >= frames ? static_cast<float>(frames - 1 - i) / fadeFrames : 1.0f;
        samples[i] *= (peak > 0.0f ? PEAK / peak : 0.0f) * fade;
    }
    return AudioClip(std::move(samples), 1, rate);
}

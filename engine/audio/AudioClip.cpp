/*
 * Turns WAV files into interleaved float samples that can be read by frame and channel. LoadWav
 * has SDL decode and convert the data, and the constructor enforces the limits that the accessors
 * rely on.
 */
#include "AudioClip.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

AudioClip::AudioClip(std::vector<float> inSamples, int inChannels, int inSampleRate)
    : _samples(std::move(inSamples)), _channels(std::clamp(inChannels, 1, 2)),
      _sampleRate(std::max(inSampleRate, 1))
{
    // Drops a trailing partial frame: 7 stereo samples become 6. Channels and rate are at least 1,
    // so the divisions in FrameCount and Duration are defined.
    _samples.resize(_samples.size() - _samples.size() % static_cast<size_t>(_channels));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& inPath)
{
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(inPath.c_str(), &wavFormat, &buffer, &length) == nullptr)
    {
        Log::Error("Could not load the sound " + inPath + ": " + SDL_GetError());
        return nullptr;
    }
    // Float samples at the file's own rate; more than two channels are mixed down to stereo.
    const Uint8 channels = std::min<Uint8>(wavFormat.channels, 2);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, channels,
                          wavFormat.freq) < 0)
    {
        Log::Error("Could not convert the sound " + inPath + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, which is
    // the source length times len_mult.
    std::vector<Uint8> converted(static_cast<size_t>(length) * std::max(conversion.len_mult, 1));
    std::memcpy(converted.data(), buffer, length);
    SDL_FreeWAV(buffer);
    conversion.buf = converted.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0)
    {
        Log::Error("Could not convert the sound " + inPath + ": " + SDL_GetError());
        return nullptr;
    }
    // len_cvt is only filled in by a conversion. One second of 16-bit mono at 44100 Hz grows from
    // 88200 to 176400 bytes, which gives 44100 floats.
    const size_t bytes = conversion.needed != 0 ? static_cast<size_t>(conversion.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(std::move(samples), channels, wavFormat.freq);
}

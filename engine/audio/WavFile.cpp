/*
 * Writes a clip as a WAV file: a header with the format and sizes, then the samples as
 * little-endian 16-bit integers. One flag carries the first failed write through to the end, where
 * the file is closed and the result reported.
 */
#include "WavFile.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

bool WavFile::Save(const AudioClip& inClip, const std::string& inPath)
{
    SDL_RWops* file = SDL_RWFromFile(inPath.c_str(), "wb");
    if (file == nullptr)
    {
        Log::Error("Could not write the sound " + inPath + ": " + SDL_GetError());
        return false;
    }
    const auto channels = static_cast<Uint16>(inClip.Channels());
    const auto rate = static_cast<Uint32>(inClip.SampleRate());
    const auto dataBytes = static_cast<Uint32>(inClip.Samples().size() * sizeof(Sint16));
    const Uint16 blockAlign = channels * sizeof(Sint16);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    bool written = SDL_RWwrite(file, "RIFF", 4, 1) == 1 && SDL_WriteLE32(file, 36 + dataBytes) == 1 &&
                   SDL_RWwrite(file, "WAVEfmt ", 8, 1) == 1 && SDL_WriteLE32(file, 16) == 1 &&
                   SDL_WriteLE16(file, 1) == 1 && SDL_WriteLE16(file, channels) == 1 &&
                   SDL_WriteLE32(file, rate) == 1 && SDL_WriteLE32(file, rate * blockAlign) == 1 &&
                   SDL_WriteLE16(file, blockAlign) == 1 && SDL_WriteLE16(file, 16) == 1 &&
                   SDL_RWwrite(file, "data", 4, 1) == 1 && SDL_WriteLE32(file, dataBytes) == 1;
    for (size_t i = 0; written && i < inClip.Samples().size(); ++i)
    {
        // Clamping keeps the product within Sint16: 1.0 gives 32767, -1.0 gives -32767, and 2.0 is
        // written like 1.0.
        const float sample = std::clamp(inClip.Samples()[i], -1.0f, 1.0f);
        written = SDL_WriteLE16(
                      file, static_cast<Uint16>(static_cast<Sint16>(std::lround(sample * 32767.0f)))) == 1;
    }
    // The close is tested first so that it also runs after a failed write; it can fail itself when
    // buffered data is flushed.
    if (SDL_RWclose(file) != 0 || !written)
    {
        Log::Error("Could not write the sound " + inPath + ": " + SDL_GetError());
        return false;
    }
    return true;
}

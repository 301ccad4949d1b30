#pragma once

#include "AudioClip.h"

#include <string>

class WavFile
{
public:
    // Writes 16-bit PCM at the clip's rate and channels; false (logged) on failure.
    static bool Save(const AudioClip& inClip, const std::string& inPath);
};

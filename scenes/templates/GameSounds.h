#pragma once

#include <memory>

class AudioClip;

// The short sounds of a judged turn on the matching board, made in code: a rising two-note chime for a pair
// found and a soft falling tone for a wrong turn. The same every time; mono.
class GameSounds
{
public:
    static std::shared_ptr<const AudioClip> Correct();
    static std::shared_ptr<const AudioClip> Wrong();
};

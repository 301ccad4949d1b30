#pragma once

#include <memory>

class AudioClip;

// The game's short sounds, made in code; the same every time, mono. A rising two-note chime for a right
// answer (a pair found, a list well remembered) and a soft falling tone for a wrong one; a light click for a
// tap; a rising four-note fanfare for a new level.
class GameSounds
{
public:
    static std::shared_ptr<const AudioClip> Correct();
    static std::shared_ptr<const AudioClip> Wrong();
    static std::shared_ptr<const AudioClip> Tap();
    static std::shared_ptr<const AudioClip> LevelUp();
};

// Writes the card-flip sound the game ships: make_card_flip_sound assets/sounds/card_flip.wav
#include "SoundSynth.h"
#include "engine/audio/WavFile.h"

#include <cstdio>

int main(int inArgumentCount, char** inArguments)
{
    if (inArgumentCount != 2)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", inArguments[0]);
        return 2;
    }
    return WavFile::Save(SoundSynth::CardFlip(), inArguments[1]) ? 0 : 1;
}

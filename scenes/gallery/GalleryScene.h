#pragma once

#include <memory>

class AudioClip;
class Scene;

// The scene that shows every control of the engine working, opened until the game's own scenes exist.
class GalleryScene
{
public:
    static constexpr const char* NAME = "Gallery";

    // Registers "Gallery" with the scene manager: the board, then the canvas, one per loading step.
    static void Register();
    // Builds the whole gallery into a scene at once (tests, benchmarks).
    static void Build(Scene& inScene);

    // The project's card-flip sound from the asset folder, or made on the spot when the file is missing.
    static std::shared_ptr<const AudioClip> FlipSound();
};

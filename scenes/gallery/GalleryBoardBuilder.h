#pragma once

#include <memory>

class AudioClip;
class GameObject;
class Scene;

// Builds the world half of the gallery: a camera looking down on a table at the bottom of the screen, with a
// row of cards on it that turn over with their flip sound, and the camera tilting with the phone.
class GalleryBoardBuilder
{
public:
    static constexpr const char* BOARD = "Board";
    static constexpr const char* CAMERA = "Board Camera";
    static constexpr int CARD_COUNT = 5;

    // Returns the board; its cards are "Card 1" to "Card 5".
    static GameObject* Build(Scene& inScene, std::shared_ptr<const AudioClip> inFlipSound);
};

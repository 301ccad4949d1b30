#pragma once

class GameObject;
class Scene;

// Builds the UI half of the gallery: a phone screen of every control, in 1080 x 1920 reference units, with
// the bottom of the screen left open for the board of cards drawn below it.
class GalleryCanvas
{
public:
    static constexpr const char* ROOT = "Gallery";
    // Where the board shows through, in reference units from the top.
    static constexpr float BOARD_TOP = 1550.0f;

    static GameObject* Build(Scene& inScene);
};

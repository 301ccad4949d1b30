#pragma once

class GameObject;

// The gallery's bar page: a linear and a circular bar that follow one value, the level-up bar on the
// progress store's experience, and a sliding number of diamonds.
class GalleryBarsPage
{
public:
    static constexpr const char* NAME = "Bars Page";

    static GameObject& Build(GameObject& ioCanvas);
};

#pragma once

class GameObject;

// The gallery's graph page: the latest accuracies as a graph coloured by value, a round added at a tap, and
// a graph in one colour below it.
class GalleryGraphPage
{
public:
    static constexpr const char* NAME = "Graph Page";
    static constexpr int MAX_BARS = 10;

    static GameObject& Build(GameObject& ioCanvas);
};

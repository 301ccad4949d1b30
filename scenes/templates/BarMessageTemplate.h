#pragma once

class GameObject;
class Scene;

// A notification of the bar lane: a white bar at the top of the screen with the message's picture and text.
// It slides in, and a tap anywhere on it dismisses it.
class BarMessageTemplate
{
public:
    static constexpr const char* ROOT = "Bar Message";
    static constexpr float HEIGHT = 210.0f;

    static GameObject* Build(Scene& inScene, GameObject* inParent);
};

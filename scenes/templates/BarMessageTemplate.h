#pragma once

class GameObject;
class Scene;

// A notification of the bar lane: a white bar at the top of the screen with the message's picture and text.
// It slides in, and a tap anywhere on it dismisses it.
// NotificationManager makes one per queued message; to show one without the manager, instantiate it and set
// its NotificationMessageDisplay's Message, then call Display().
class BarMessageTemplate
{
public:
    static constexpr const char* ROOT = "Bar Message";
    static constexpr float HEIGHT = 300.0f;

    static GameObject* Build(Scene& inScene, GameObject* inParent);
};

#pragma once

class GameObject;
class Scene;

// A notification of the full-screen lane: it covers the screen with the message's large picture, its text on
// a white card and a "Got it" button that dismisses it.
// NotificationManager makes one per queued message; to show one without the manager, instantiate it and set
// its NotificationMessageDisplay's Message, then call Display().
class FullscreenMessageTemplate
{
public:
    static constexpr const char* ROOT = "Fullscreen Message";
    static constexpr const char* GOT_IT_TEXT = "Message_GotIt";

    static GameObject* Build(Scene& inScene, GameObject* inParent);
};

#pragma once

class GameObject;
class Scene;

// The scene's notification service: a canvas with its NotificationManager, whose container holds the
// messages of both lanes (the bar and the full-screen templates). Build it after the scene's other canvases,
// popup included, so that messages lie above everything; queue messages with
// NotificationManager::Instance()->EnqueueMessage.
class NotificationTemplate
{
public:
    static constexpr const char* ROOT = "Notifications";
    static constexpr const char* CONTAINER = "Container";

    // Without a parent it is a canvas of its own; with one it fills that element.
    static GameObject* Build(Scene& inScene, GameObject* inParent = nullptr);
};

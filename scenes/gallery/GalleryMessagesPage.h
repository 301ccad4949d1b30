#pragma once

class GameObject;

// The gallery's message page: buttons that queue the shipped messages in the bar lane, in the full-screen
// lane, or in both at once, through the scene's notification manager.
class GalleryMessagesPage
{
public:
    static constexpr const char* NAME = "Messages Page";

    static GameObject& Build(GameObject& ioCanvas);
};

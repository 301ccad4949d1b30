#pragma once

class Button;
class GameObject;
class UIPanel;

// The end of a study session, over the task: a short message that the session is complete and a "Home"
// button.
class SessionCompleteStage
{
public:
    struct Parts
    {
        UIPanel* Panel = nullptr;
        Button* Home = nullptr;
    };

    // Starts hidden.
    static Parts Build(GameObject& ioRoot);
};

#pragma once

class GameObject;
class Scene;

// The notice that nothing can be saved: a canvas with its SaveProblemNotice and, hidden unless the data
// folder cannot be written, a white card over the dimmed screen with the explanation, the folder's path and
// the two buttons. Build it after the scene's panels and before the popup.
class SaveProblemTemplate
{
public:
    static constexpr const char* ROOT = "SaveProblem";

    static GameObject* Build(Scene& inScene);
};

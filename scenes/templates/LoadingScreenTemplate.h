#pragma once

class GameObject;
class Scene;

// The loading screen with its LoadingManager: the game's name, a progress bar and the "Loading" text on the
// header's gradient, over everything and blocking the pointer while shown. Build it after the scene's other
// canvases so that it lies above them.
class LoadingScreenTemplate
{
public:
    static constexpr const char* ROOT = "Loading";
    static constexpr const char* CANVAS = "Loading Canvas";

    // inShownAtStart: the scene opens behind the screen, which then fades out (the scene that a loading
    // screen switched to); otherwise the screen stays hidden until a load.
    static GameObject* Build(Scene& inScene, bool inShownAtStart);
};

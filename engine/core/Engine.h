#pragma once

#include "Event.h"

#include <memory>

class Scene;

// The frame loop: input, physics steps, Update, routines, destructions, scene loading, drawing, end-of-frame
// routines. The window loop and the headless driver both call StepFrame.
class Engine
{
public:
    static void StepFrame(float inRealDeltaSeconds);

    static Scene* ActiveScene();
    // Ends the current scene's objects and routines and makes the new scene active. Call it between frames or
    // from the loading phase only, never from a component of the scene being ended.
    static void SwitchScene(std::unique_ptr<Scene> inScene);

    // Hooks of the layers above the core: the platform pumps input, the renderer draws.
    static Action& OnInput();
    static Action& OnDraw();

    // Ends the active scene and resets time and pending loads; for tests and shutdown.
    static void Shutdown();
};

#pragma once

#include "Event.h"

// The progress of a background scene load: up to 0.9 while building, 1 once the scene is active.
class AsyncOperation
{
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }

    // While false, a built scene waits at 0.9 instead of becoming active.
    bool AllowSceneActivation = true;

    // Raised once the new scene is active.
    Action OnCompleted;

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
};

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

class AnimationUtils
{
public:
    // Fades the objects one after another in array order: each object's ObjectAnimator fades it in or out,
    // then inSpawnDelay seconds of real time pass (also for an object without one). An object that is gone or
    // inactive when its turn comes is skipped without a wait. inOnFinishedFading, if given, runs after the
    // last wait; at once for an empty list.
    static Routine FadeObjectsOneByOne(std::vector<Handle<GameObject>> inObjects, bool inFadeIn,
                                       float inSpawnDelay, std::function<void()> inOnFinishedFading);
};

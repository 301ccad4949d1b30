#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <utility>
#include <vector>

// Fades a list of objects in or out one after another, SEQUENTIAL_FADE_DELAY apart. A new fade stops the one
// still running, so the two never fight over the same objects.
class UIAnimatorSequence : public Component
{
public:
    void SetObjectsToAnimate(std::vector<Handle<GameObject>> inObjects)
    {
        _objectsToAnimate = std::move(inObjects);
    }

    void FadeAllIn();
    void FadeAllOut();

private:
    void FadeAll(bool inFadeIn);

    std::vector<Handle<GameObject>> _objectsToAnimate;
};

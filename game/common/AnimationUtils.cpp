/*
 * Runs a sequential fade as a coroutine that suspends after each object it handles.
 */
#include "AnimationUtils.h"

#include "ObjectAnimator.h"

// The list and callback are taken by value because the routine outlives the call that starts it.
Routine AnimationUtils::FadeObjectsOneByOne(std::vector<Handle<GameObject>> inObjects, bool inFadeIn,
                                            float inSpawnDelay, std::function<void()> inOnFinishedFading)
{
    for (const Handle<GameObject>& handle : inObjects)
    {
        // Resolved only at its turn, since the object may disappear during earlier waits.
        GameObject* object = handle.Get();
        if (object == nullptr || !object->ActiveInHierarchy())
        {
            continue;
        }
        if (ObjectAnimator* animator = object->GetComponent<ObjectAnimator>())
        {
            if (inFadeIn)
            {
                animator->FadeIn();
            }
            else
            {
                animator->FadeOut();
            }
        }
        co_await WaitForSecondsRealtime{inSpawnDelay};
    }
    if (inOnFinishedFading)
    {
        inOnFinishedFading();
    }
}

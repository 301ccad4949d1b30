/*
 * Sets position and size in one call; the object must already have a RectTransform.
 */
#include "TaskPlace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void TaskPlace::Top(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

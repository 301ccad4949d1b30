/*
 * Turns places measured on the reference screen into an anchor and an offset from it, so only the
 * anchor reacts to a taller parent.
 */
#include "ScreenPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ScreenPlacement::Top(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// With y 1700, height 100 and parent height 1920 the offset is -120: the bottom edge stays 120
// above the parent's.
void ScreenPlacement::Bottom(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight,
                             float inParentHeight)
{
    // The bottom-left corner, from the parent's.
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 1.0f}, {inX, inY + inHeight - inParentHeight},
                                                  {inWidth, inHeight});
}

void ScreenPlacement::Middle(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight,
                             float inParentHeight)
{
    // The left end of the element's middle line, from the parent's.
    ioObject.GetComponent<RectTransform>()->Place(
        {0.0f, 0.5f}, {inX, inY + inHeight * 0.5f - inParentHeight * 0.5f}, {inWidth, inHeight});
}

/*
 * Has the UI event system installed when a canvas wakes.
 */
#include "Canvas.h"

#include "UIEventSystem.h"

void Canvas::Awake()
{
    UIEventSystem::Install();
}

#pragma once

#include "engine/render/Rect.h"

class Renderer;

// A component that draws something of its own when the UI is drawn, under the object's transform: inLocalRect
// is the object's rectangle in its local space and inAlpha the opacity inherited down the tree.
class UIDrawable
{
public:
    virtual ~UIDrawable() = default;
    virtual void DrawUI(Renderer& inRenderer, const Rect& inLocalRect, float inAlpha) = 0;
};

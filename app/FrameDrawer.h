#pragma once

#include "engine/core/Event.h"
#include "engine/render/Color.h"

class Renderer;

// Draws the active scene in the engine's drawing phase of every frame while it lives: the world through its
// camera first, then the UI over it.
class FrameDrawer
{
public:
    FrameDrawer(Renderer& inRenderer, const Color& inBackground);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    void Draw();

private:
    Renderer& _renderer;
    Color _background;
    ListenerToken _token;
};

#pragma once

#include "engine/render/Rect.h"

class GameObject;
class Renderer;
class Scene;

// Draws the UI of a scene: every active root with a canvas, laid out for the renderer's reference size, in
// hierarchy order (a parent below its children, later siblings on top). Canvas-group and animator alpha
// multiply down the tree; a rect mask clips its children.
class UIRenderer
{
public:
    static void Draw(Scene& inScene, Renderer& inRenderer);

private:
    // inVisible: the part of the canvas that the screen and the masks above leave visible.
    static void DrawNode(GameObject& inObject, Renderer& inRenderer, float inAlpha, const Rect& inVisible);
};

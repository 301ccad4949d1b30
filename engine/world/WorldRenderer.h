#pragma once

class Renderer;
class Scene;

// Draws the scene's world sprites through its main camera in 2.5D, before the UI: each sprite tree (a sprite
// with the sprites below it) is projected as one flat picture at the place, size and slant the camera sees it
// at, trees far from the camera first. An object's animator, when it has one, applies to its subtree: alpha
// multiplies, the offset moves it in its own plane, the scale grows it, and the turn about the vertical axis
// narrows it by cos(angle); past 90 degrees its back faces the camera. Sprites outside the near and far clip
// distances, edge-on or of the side turned away are not drawn. Also keeps the camera's screen size equal to
// the renderer's reference size.
class WorldRenderer
{
public:
    static void Draw(Scene& inScene, Renderer& inRenderer);
};

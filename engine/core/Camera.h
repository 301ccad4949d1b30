#pragma once

#include "Component.h"
#include "Ray.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Scene;

// A perspective camera on its object's world transform. It looks along its local +z with +y up and +x to the
// right, so a camera turned 90 degrees about x looks straight down with the screen's right on world +x and
// the screen's top on world +z. Three spaces meet here:
// - viewport: x and y from 0 to 1 from the bottom-left corner of the screen, z the depth in front of the
// camera;
// - screen: x and y in the renderer's logical units from the top-left corner (y down), z the depth;
// - world.
// Points behind the camera (depth 0 or less) have no meaningful viewport or screen position.
class Camera : public Component
{
public:
    static constexpr glm::vec2 DEFAULT_SCREEN_SIZE{1080.0f, 1920.0f};

    // Vertical field of view in degrees.
    float FieldOfView = 60.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;

    // The screen size in logical units; the world renderer keeps it equal to the renderer's logical size.
    void SetScreenSize(glm::vec2 inSize);
    glm::vec2 ScreenSize() const { return _screenSize; }
    float Aspect() const { return _screenSize.x / _screenSize.y; }

    glm::vec3 Position() const;
    // Unit axes in world space.
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;
    // Depth of a world point in front of the camera, along Forward().
    float Depth(const glm::vec3& inWorld) const;

    glm::vec3 ViewportToWorldPoint(const glm::vec3& inViewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& inWorld) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& inScreen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& inWorld) const;
    glm::vec2 ScreenToViewport(glm::vec2 inScreen) const;
    glm::vec2 ViewportToScreen(glm::vec2 inViewport) const;
    // Logical units per world unit at a depth: how large a world object at that depth is drawn.
    float ScreenUnitsPerWorldUnit(float inDepth) const;

    // From the camera's position through a point of the screen or the viewport.
    Ray ScreenPointToRay(glm::vec2 inScreen) const;
    Ray ViewportPointToRay(glm::vec2 inViewport) const;

    // The first active and enabled camera of the scene, roots and children in order; nullptr when none.
    static Camera* Main(const Scene& inScene);

private:
    // Half the height of the view at depth 1.
    float HalfHeightAtUnitDepth() const;

    glm::vec2 _screenSize = DEFAULT_SCREEN_SIZE;
};

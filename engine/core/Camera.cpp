/*
 * Maps points between the world, the viewport (0 to 1, y up) and the screen (y down), and picks a
 * scene's main camera. The axes come from the object's world matrix and the size of the view from
 * its field of view and aspect. Screen mappings go through the viewport ones, so the perspective
 * maths sits in one pair of methods that undo each other; z carries the depth along Forward.
 */
#include "Camera.h"

#include "GameObject.h"
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace
{
// A camera's depth and size must never be zero, or the mappings divide by it.
constexpr float MIN_SCREEN_SIDE = 1.0f;

// Searches depth first, an object before its children. An inactive object rules out its whole
// subtree, but a disabled camera does not stop the search below it.
Camera* FirstActiveCamera(const GameObject& inObject)
{
    if (!inObject.ActiveInHierarchy())
    {
        return nullptr;
    }
    if (Camera* camera = inObject.GetComponent<Camera>(); camera != nullptr && camera->IsActiveAndEnabled())
    {
        return camera;
    }
    for (const GameObject* child : inObject.Children())
    {
        if (Camera* camera = FirstActiveCamera(*child))
        {
            return camera;
        }
    }
    return nullptr;
}
} // namespace

void Camera::SetScreenSize(glm::vec2 inSize)
{
    _screenSize = glm::max(inSize, glm::vec2(MIN_SCREEN_SIDE));
}

glm::vec3 Camera::Position() const
{
    return GetGameObject().WorldPosition();
}

glm::vec3 Camera::Forward() const
{
    // The matrix columns are the object's axes in the world; normalizing takes out its scale.
    return glm::normalize(glm::vec3(GetGameObject().LocalToWorld()[2]));
}

glm::vec3 Camera::Up() const
{
    return glm::normalize(glm::vec3(GetGameObject().LocalToWorld()[1]));
}

glm::vec3 Camera::Right() const
{
    return glm::normalize(glm::vec3(GetGameObject().LocalToWorld()[0]));
}

float Camera::Depth(const glm::vec3& inWorld) const
{
    return glm::dot(inWorld - Position(), Forward());
}

float Camera::HalfHeightAtUnitDepth() const
{
    // The clamp keeps the tangent above zero and finite. At 90 degrees the result is 1: the view
    // reaches one unit up at depth 1.
    return std::tan(glm::radians(std::clamp(FieldOfView, 1e-3f, 179.0f)) * 0.5f);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& inViewport) const
{
    // With a field of view of 90, an aspect of 2 and the viewport point (1, 0.5, 10), the half
    // sizes are 10 and 20, so the point lies 10 forward and 20 to the right.
    const float halfHeight = HalfHeightAtUnitDepth() * inViewport.z;
    const float halfWidth = halfHeight * Aspect();
    return Position() + Forward() * inViewport.z + Right() * ((inViewport.x * 2.0f - 1.0f) * halfWidth) +
           Up() * ((inViewport.y * 2.0f - 1.0f) * halfHeight);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& inWorld) const
{
    // Needs a point off the camera's plane, since the depth is a divisor. Behind the camera z is
    // negative, and x and y come out mirrored about 0.5.
    const glm::vec3 offset = inWorld - Position();
    const float depth = glm::dot(offset, Forward());
    const float halfHeight = HalfHeightAtUnitDepth() * depth;
    const float halfWidth = halfHeight * Aspect();
    return {0.5f + glm::dot(offset, Right()) / (2.0f * halfWidth),
            0.5f + glm::dot(offset, Up()) / (2.0f * halfHeight), depth};
}

glm::vec2 Camera::ScreenToViewport(glm::vec2 inScreen) const
{
    // Flips y: on a screen 600 high, y = 150 gives 1 - 0.25 = 0.75.
    return {inScreen.x / _screenSize.x, 1.0f - inScreen.y / _screenSize.y};
}

glm::vec2 Camera::ViewportToScreen(glm::vec2 inViewport) const
{
    return {inViewport.x * _screenSize.x, (1.0f - inViewport.y) * _screenSize.y};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& inScreen) const
{
    const glm::vec2 viewport = ScreenToViewport({inScreen.x, inScreen.y});
    return ViewportToWorldPoint({viewport, inScreen.z});
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& inWorld) const
{
    const glm::vec3 viewport = WorldToViewportPoint(inWorld);
    return {ViewportToScreen({viewport.x, viewport.y}), viewport.z};
}

float Camera::ScreenUnitsPerWorldUnit(float inDepth) const
{
    // The screen height over the world height seen at that depth: 600 / (2 * 1 * 10) = 30 at 90
    // degrees and depth 10. The depth must not be zero.
    return _screenSize.y / (2.0f * HalfHeightAtUnitDepth() * inDepth);
}

Ray Camera::ScreenPointToRay(glm::vec2 inScreen) const
{
    return ViewportPointToRay(ScreenToViewport(inScreen));
}

Ray Camera::ViewportPointToRay(glm::vec2 inViewport) const
{
    const glm::vec3 origin = Position();
    // Any positive depth gives the same direction. At unit length, distances along the ray are
    // world distances.
    return {origin, glm::normalize(ViewportToWorldPoint({inViewport, 1.0f}) - origin)};
}

Camera* Camera::Main(const Scene& inScene)
{
    // The first match in the order of the roots wins; null when no camera is active.
    for (const GameObject* root : inScene.Roots())
    {
        if (Camera* camera = FirstActiveCamera(*root))
        {
            return camera;
        }
    }
    return nullptr;
}

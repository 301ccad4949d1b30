/*
 * Turns a pointer press into one OnPressed event on the collider it hits. Install registers a
 * listener and keeps its token; on a press the listener calls Press, which takes its target from
 * ColliderAt. ColliderAt builds the ray and its distance limits, then Search walks each root's
 * tree, narrowing one Nearest shared by the whole walk.
 */
#include "WorldPressRouter.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"

#include <glm/geometric.hpp>
#include <optional>

namespace
{
// Holds a token exactly while the listener is registered, so repeated Install or Uninstall calls
// do nothing.
std::optional<ListenerToken> g_listener;

struct Nearest
{
    BoxCollider* Collider = nullptr;
    float Distance = 0.0f;
};

void Search(const GameObject& inObject, const Ray& inRay, float inMaxDistance, float inNearDistance,
            Nearest& ioNearest)
{
    // Nothing below an inactive object can be active in the hierarchy, so the whole subtree is
    // skipped.
    if (!inObject.ActiveInHierarchy())
    {
        return;
    }
    for (const auto& component : inObject.Components())
    {
        auto* collider = dynamic_cast<BoxCollider*>(component.get());
        if (collider == nullptr || !collider->IsActiveAndEnabled())
        {
            continue;
        }
        const std::optional<float> hit = collider->Raycast(inRay, inMaxDistance);
        // Only a strictly nearer hit replaces the current one, so at equal distances the first in
        // hierarchy order wins. A hit before the near limit is passed over and does not block
        // colliders behind it.
        if (hit && *hit >= inNearDistance && (ioNearest.Collider == nullptr || *hit < ioNearest.Distance))
        {
            ioNearest = {collider, *hit};
        }
    }
    for (const GameObject* child : inObject.Children())
    {
        Search(*child, inRay, inMaxDistance, inNearDistance, ioNearest);
    }
}
} // namespace

void WorldPressRouter::Install()
{
    if (g_listener)
    {
        return;
    }
    g_listener = Input::OnPointerPressed().AddListener(
        [](glm::vec2 inPosition)
        {
            // Looked up at each press, so the one listener keeps working when the active scene
            // changes.
            Scene* scene = Engine::ActiveScene();
            if (scene != nullptr && !Input::PressConsumedByUI())
            {
                Press(*scene, inPosition);
            }
        });
}

void WorldPressRouter::Uninstall()
{
    if (g_listener)
    {
        Input::OnPointerPressed().RemoveListener(*g_listener);
        g_listener.reset();
    }
}

BoxCollider* WorldPressRouter::ColliderAt(const Scene& inScene, glm::vec2 inScreenPoint)
{
    const Camera* camera = Camera::Main(inScene);
    if (camera == nullptr)
    {
        return nullptr;
    }
    const Ray ray = camera->ScreenPointToRay(inScreenPoint);
    // The clip distances are depths; along a slanted ray they lie farther away.
    const float slant = glm::dot(ray.Direction, camera->Forward());
    // Slant is the depth gained per unit along the ray: at 0.5, a far depth of 100 lies 200 units
    // away. At zero or below the ray gains no depth, and the divisions below would fail or flip
    // the limits.
    if (slant <= 0.0f)
    {
        return nullptr;
    }
    Nearest nearest;
    for (const GameObject* root : inScene.Roots())
    {
        Search(*root, ray, camera->FarClipPlane / slant, camera->NearClipPlane / slant, nearest);
    }
    return nearest.Collider;
}

BoxCollider* WorldPressRouter::Press(const Scene& inScene, glm::vec2 inScreenPoint)
{
    BoxCollider* collider = ColliderAt(inScene, inScreenPoint);
    if (collider != nullptr)
    {
        collider->OnPressed.Invoke();
    }
    return collider;
}

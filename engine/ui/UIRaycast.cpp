/*
 * Searches the UI in the reverse of drawing order, so the first object that accepts the point is
 * the one seen on top. FindIn tries an object's children before the object itself. It relies on
 * the transforms of the last layout, so UILayout must run first if anything has moved.
 */
#include "UIRaycast.h"

#include "Canvas.h"
#include "CanvasGroup.h"
#include "Graphic.h"
#include "RectMask.h"
#include "RectTransform.h"

#include "engine/core/Scene.h"

GameObject* UIRaycast::Find(Scene& inScene, glm::vec2 inCanvasPoint)
{
    const std::vector<GameObject*>& roots = inScene.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    {
        GameObject* root = *it;
        if (root->GetComponent<Canvas>() == nullptr || !root->ActiveInHierarchy())
        {
            continue;
        }
        if (GameObject* hit = FindIn(*root, inCanvasPoint))
        {
            return hit;
        }
    }
    return nullptr;
}

GameObject* UIRaycast::FindIn(GameObject& inObject, glm::vec2 inCanvasPoint)
{
    if (!inObject.ActiveSelf())
    {
        return nullptr;
    }
    const CanvasGroup* group = inObject.GetComponent<CanvasGroup>();
    // Returning here skips the whole subtree, not just this object.
    if (group != nullptr && group->IsActiveAndEnabled() && !group->BlocksRaycasts)
    {
        return nullptr;
    }
    const RectTransform* transform = inObject.GetComponent<RectTransform>();
    // Being outside does not end the search, as children may stick out of their parent; only an
    // active mask rules them out.
    const bool inside = transform != nullptr && transform->ContainsCanvasPoint(inCanvasPoint);
    const RectMask* mask = inObject.GetComponent<RectMask>();
    if (mask != nullptr && mask->IsActiveAndEnabled() && !inside)
    {
        return nullptr;
    }
    const std::vector<GameObject*>& children = inObject.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        if (GameObject* hit = FindIn(**it, inCanvasPoint))
        {
            return hit;
        }
    }
    if (!inside)
    {
        return nullptr;
    }
    for (const auto& component : inObject.Components())
    {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->RaycastTarget && graphic->IsActiveAndEnabled())
        {
            return &inObject;
        }
    }
    return nullptr;
}

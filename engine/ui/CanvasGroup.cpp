/*
 * Walks from the object up through its parents and stops at the first active, enabled group that
 * is not interactable.
 */
#include "CanvasGroup.h"

#include "engine/core/GameObject.h"

bool CanvasGroup::AllowsInteraction(const GameObject& inObject)
{
    for (const GameObject* object = &inObject; object != nullptr; object = object->Parent())
    {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsActiveAndEnabled() && !group->Interactable)
        {
            return false;
        }
    }
    return true;
}

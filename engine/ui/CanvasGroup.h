#pragma once

#include "engine/core/Component.h"

class GameObject;

// Switches a whole subtree: its alpha multiplies down the tree, `Interactable` false keeps its controls from
// reacting (they still catch the pointer), `BlocksRaycasts` false lets the pointer pass through to what lies
// below.
class CanvasGroup : public Component
{
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    // Whether every enabled group from the object up to its root lets controls react.
    static bool AllowsInteraction(const GameObject& inObject);
};

#pragma once

#include "Selectable.h"

#include "engine/core/Event.h"

// A control that clicks when the pointer is released over it after pressing it, as on a phone. Listeners
// wired when the scene is built are kept apart from those added at run time.
class Button : public Selectable
{
public:
    SceneEvent<> OnClick;
    // Raised before any button's own listeners by a click of the player's (not by OnClick.Invoke from code):
    // one place for a tap's sound.
    static inline Action OnAnyPlayerClick;

    void OnPointerClick(glm::vec2 inPosition) override;
};

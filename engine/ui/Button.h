#pragma once

#include "Selectable.h"

#include "engine/core/Event.h"

// A control that clicks when the pointer is released over it after pressing it, as on a phone. Listeners
// wired when the scene is built are kept apart from those added at run time.
class Button : public Selectable
{
public:
    SceneEvent<> OnClick;

    void OnPointerClick(glm::vec2 inPosition) override;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>

// Marks a root object as a screen of UI: it fills the renderer's reference area and everything under it is
// laid out, drawn and hit by the pointer. Later roots are drawn above earlier ones.
class Canvas : public Component
{
public:
    // Taken from the renderer each frame it is drawn.
    glm::vec2 ReferenceSize = Renderer::DEFAULT_REFERENCE_SIZE;

protected:
    // The first canvas connects the UI to the player's input.
    void Awake() override;
};

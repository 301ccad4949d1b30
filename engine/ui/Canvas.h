#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>

// Marks a root object as a screen of UI: it fills the renderer's logical screen and everything under it is
// laid out, drawn and hit by the pointer. Later roots are drawn above earlier ones.
class Canvas : public Component
{
public:
    // Taken from the renderer each frame it is drawn: the screen in logical units, and the logical insets at
    // its top and bottom that SafeArea elements keep clear of.
    glm::vec2 Size = Renderer::DEFAULT_REFERENCE_SIZE;
    glm::vec2 SafeInsets{0.0f, 0.0f};

protected:
    // The first canvas connects the UI to the player's input.
    void Awake() override;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

// Which side of a turning object shows a sprite: a card's face and back are two sprites, one for each side.
enum class eSpriteFace
{
    Both,
    Front,
    Back
};

// A flat picture in the world, drawn by the world renderer through the scene's camera: a texture, or when it
// has none a text glyph (an emoji) on a clear ground, or when it has neither a plain rounded rectangle. It
// lies in its object's local x-y plane and faces local -z, like a quad seen by a camera at identity; a card
// on a board under a camera turned to look down is turned the same way to lie flat. Its children draw with
// it, above it, in hierarchy order.
class WorldSprite : public Component
{
public:
    std::shared_ptr<Texture> Sprite;
    std::string Glyph;
    // The glyph's em size as a share of the sprite's height.
    float GlyphScale = 0.7f;
    // Multiplies the texture or colours the glyph or the plain rectangle; an animator's tint replaces it.
    Color Tint;
    // World units, before the object's scale.
    glm::vec2 Size{1.0f, 1.0f};
    float CornerRadius = 0.0f;
    eSpriteFace Face = eSpriteFace::Both;
};

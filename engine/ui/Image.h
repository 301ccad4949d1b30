#pragma once

#include "Graphic.h"

#include "engine/render/ImageFill.h"
#include "engine/render/Texture.h"

#include <memory>

// A plain or sprite image with rounded corners, cut by a fill amount (horizontal, vertical or radial).
class Image : public Graphic
{
public:
    std::shared_ptr<Texture> Sprite;
    float CornerRadius = 0.0f;
    ImageFill Fill;
    // Keeps the sprite's proportions inside the rectangle.
    bool PreserveAspect = false;
    // A soft shadow below the image, this far down in logical units; 0 draws none.
    float ShadowOffset = 0.0f;
    Color ShadowColor{0.0f, 0.0f, 0.0f, 0.16f};
    // A border this wide around the image, drawn behind it; 0 draws none.
    float OutlineWidth = 0.0f;
    Color OutlineColor{0.0f, 0.0f, 0.0f, 0.12f};

    float FillAmount() const { return Fill.Amount; }
    void SetFillAmount(float inAmount);

protected:
    void DrawGraphic(Renderer& inRenderer, const Rect& inLocalRect, const Color& inColor) override;

private:
    Rect SpriteRect(const Rect& inLocalRect) const;
};

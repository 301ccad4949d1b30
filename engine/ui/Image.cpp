/*
 * Draws an image in layers from back to front: shadow, outline, then the sprite or plain fill. All
 * three use the rectangle from SpriteRect, so they follow the fitted sprite and not the whole
 * element.
 */
#include "Image.h"

#include "UIGradient.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <algorithm>

void Image::SetFillAmount(float inAmount)
{
    Fill.Amount = std::clamp(inAmount, 0.0f, 1.0f);
}

Rect Image::SpriteRect(const Rect& inLocalRect) const
{
    if (!PreserveAspect || !Sprite || Sprite->Width() <= 0 || Sprite->Height() <= 0)
    {
        return inLocalRect;
    }
    const float aspect = static_cast<float>(Sprite->Width()) / static_cast<float>(Sprite->Height());
    // Takes the largest size of the sprite's shape that fits, centred. A 200 by 100 sprite in a
    // 300 by 300 rectangle has aspect 2, so it becomes 300 by 150 and starts 75 down.
    const float width = std::min(inLocalRect.W, inLocalRect.H * aspect);
    const float height = width / aspect;
    return {inLocalRect.X + (inLocalRect.W - width) * 0.5f, inLocalRect.Y + (inLocalRect.H - height) * 0.5f,
            width, height};
}

void Image::DrawGraphic(Renderer& inRenderer, const Rect& inLocalRect, const Color& inColor)
{
    const Rect bounds = SpriteRect(inLocalRect);
    if (ShadowOffset > 0.0f)
    {
        // Only the band below the image shows, so only that band is drawn: blending is the costly part of a
        // software frame.
        const float radius = std::min(CornerRadius, std::min(bounds.W, bounds.H) * 0.5f);
        // At least two radii high, so that the rounded corners fit. With radius 20 and offset 6
        // the band is 40 high, starting 34 above the image's bottom edge and ending 6 below it.
        const float band = std::max(2.0f * radius, ShadowOffset);
        const Rect shadow{bounds.X, bounds.Bottom() + ShadowOffset - band, bounds.W, band};
        inRenderer.FillRoundedRect(shadow, radius,
                                   Paint::Solid(ShadowColor.WithAlpha(ShadowColor.A * inColor.A)));
    }
    if (OutlineWidth > 0.0f)
    {
        const Rect outline{bounds.X - OutlineWidth, bounds.Y - OutlineWidth, bounds.W + 2.0f * OutlineWidth,
                           bounds.H + 2.0f * OutlineWidth};
        // The radius grows with the width, which keeps the border equally thick around the
        // corners.
        inRenderer.FillRoundedRect(outline, CornerRadius + OutlineWidth,
                                   Paint::Solid(OutlineColor.WithAlpha(OutlineColor.A * inColor.A)));
    }
    ImageDraw image;
    image.Bounds = bounds;
    image.CornerRadius = CornerRadius;
    image.Sprite = Sprite.get();
    image.Fill = Fill;
    // Fill is public and can be set without SetFillAmount, so the copy is clamped again.
    image.Fill.Amount = std::clamp(Fill.Amount, 0.0f, 1.0f);
    const UIGradient* gradient = GetGameObject().GetComponent<UIGradient>();
    if (gradient != nullptr && gradient->IsActiveAndEnabled())
    {
        image.Tint = Paint::Gradient(Multiply(gradient->FirstColor, inColor),
                                     Multiply(gradient->SecondColor, inColor), gradient->AngleDegrees);
    }
    else
    {
        image.Tint = Paint::Solid(inColor);
    }
    inRenderer.DrawImage(image);
}

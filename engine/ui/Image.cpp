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
        // Two offset layers read as a soft shadow without a blur.
        const float alpha = ShadowColor.A * inColor.A;
        const Rect near{bounds.X, bounds.Y + ShadowOffset, bounds.W, bounds.H};
        const float spread = ShadowOffset * 0.5f;
        const Rect far{bounds.X - spread, bounds.Y + ShadowOffset * 1.5f - spread, bounds.W + 2.0f * spread,
                       bounds.H + 2.0f * spread};
        inRenderer.FillRoundedRect(far, CornerRadius + spread,
                                   Paint::Solid(ShadowColor.WithAlpha(alpha * 0.45f)));
        inRenderer.FillRoundedRect(near, CornerRadius, Paint::Solid(ShadowColor.WithAlpha(alpha)));
    }
    if (OutlineWidth > 0.0f)
    {
        const Rect outline{bounds.X - OutlineWidth, bounds.Y - OutlineWidth, bounds.W + 2.0f * OutlineWidth,
                           bounds.H + 2.0f * OutlineWidth};
        inRenderer.FillRoundedRect(outline, CornerRadius + OutlineWidth,
                                   Paint::Solid(OutlineColor.WithAlpha(OutlineColor.A * inColor.A)));
    }
    ImageDraw image;
    image.Bounds = bounds;
    image.CornerRadius = CornerRadius;
    image.Sprite = Sprite.get();
    image.Fill = Fill;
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

#include "ProgressBarImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <glm/mat3x3.hpp>

void ProgressBarImage::DrawGraphic(Renderer& inRenderer, const Rect& inLocalRect, const Color& inColor)
{
    const float scale = GetGameObject().LocalScale.x;
    if (scale <= 0.0f)
    {
        return;
    }
    // Undo the horizontal scale and draw the rectangle it would have given, so corners stay round.
    glm::mat3 unscale(1.0f);
    unscale[0][0] = 1.0f / scale;
    inRenderer.PushTransform(unscale);
    Image::DrawGraphic(inRenderer,
                       {inLocalRect.X * scale, inLocalRect.Y, inLocalRect.W * scale, inLocalRect.H}, inColor);
    inRenderer.PopTransform();
}

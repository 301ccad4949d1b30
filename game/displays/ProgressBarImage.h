#pragma once

#include "engine/ui/Image.h"

// The fill of a linear progress bar. The bar shortens it through its horizontal scale; it draws itself at
// the shortened width with round ends, where a plain image would squeeze its corners with the scale.
class ProgressBarImage : public Image
{
protected:
    void DrawGraphic(Renderer& inRenderer, const Rect& inLocalRect, const Color& inColor) override;
};

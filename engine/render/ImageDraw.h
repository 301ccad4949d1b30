#pragma once

#include "ImageFill.h"
#include "Paint.h"
#include "Rect.h"

class Texture;

// One UI image: a plain or sprite-filled shape with rounded corners, tinted by a paint and cut by a fill.
struct ImageDraw
{
    Rect Bounds;
    float CornerRadius = 0.0f;
    // Multiplies the sprite; alone it is the colour of a plain image.
    Paint Tint = Paint::Solid({});
    const Texture* Sprite = nullptr;
    // The part of the sprite shown, in texture coordinates 0..1.
    Rect Uv{0.0f, 0.0f, 1.0f, 1.0f};
    ImageFill Fill;
};

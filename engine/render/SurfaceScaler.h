#pragma once

#include "Surface.h"

// Resizes images for drawing at a size other than their own: the colour emoji bitmaps exist at one
// size only and are scaled to every text size.
class SurfaceScaler
{
public:
    // A copy of inSource (any format) at the given size, in ARGB8888. Shrinking averages every source
    // pixel under a target pixel, weighted by alpha, so small emoji keep their detail and have no dark
    // fringes; growing interpolates linearly.
    static SurfacePtr Resize(SDL_Surface* inSource, int inWidth, int inHeight);
};

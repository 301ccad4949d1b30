/*
 * Ties SDL_FreeSurface to std::unique_ptr, so a surface is freed with its owner.
 */
#pragma once

#include <SDL.h>

#include <memory>

struct SurfaceDeleter
{
    void operator()(SDL_Surface* inSurface) const { SDL_FreeSurface(inSurface); }
};

// An owned SDL surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

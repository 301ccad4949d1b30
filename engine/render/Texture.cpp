/*
 * Uploads SDL surfaces as textures set up for alpha-blended, linearly filtered drawing, and ties
 * each texture's lifetime to one object.
 */
#include "Texture.h"

#include "engine/core/Log.h"

#include <string>

Texture::Texture(SDL_Texture* inHandle, int inWidth, int inHeight)
    : _handle(inHandle), _width(inWidth), _height(inHeight)
{
}

// SDL_DestroyRenderer frees its textures too, so the object has to go before its renderer.
Texture::~Texture()
{
    SDL_DestroyTexture(_handle);
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Renderer* inRenderer, SDL_Surface* inSurface)
{
    if (inSurface == nullptr)
    {
        return nullptr;
    }
    SDL_Texture* handle = SDL_CreateTextureFromSurface(inRenderer, inSurface);
    if (handle == nullptr)
    {
        Log::Error(std::string("Could not create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return std::make_unique<Texture>(handle, inSurface->w, inSurface->h);
}

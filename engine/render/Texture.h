#pragma once

#include <SDL.h>

#include <memory>

// Owns one SDL texture of a renderer.
class Texture
{
public:
    Texture(SDL_Texture* inHandle, int inWidth, int inHeight);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads a surface; nullptr (and the reason logged) when SDL refuses it.
    static std::unique_ptr<Texture> FromSurface(SDL_Renderer* inRenderer, SDL_Surface* inSurface);

    SDL_Texture* Handle() const { return _handle; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    SDL_Texture* _handle;
    int _width;
    int _height;
};

#pragma once

#include "LruCache.h"
#include "Mesh.h"
#include "Paint.h"
#include "Texture.h"

#include <SDL.h>
#include <glm/vec2.hpp>

#include <memory>
#include <string>

// Rounded and gradient rectangles rasterized once into textures. Copying an image is several times
// faster in SDL's software renderer than filling triangles, and a screen draws the same panels and
// buttons every frame.
class ShapeCache
{
public:
    static constexpr size_t DEFAULT_PIXEL_BUDGET = 16 * 1024 * 1024;

    struct Shape
    {
        std::unique_ptr<Texture> Image;
        // Every pixel opaque: copied without blending.
        bool IsOpaque = false;
    };

    explicit ShapeCache(SDL_Renderer* inRenderer, size_t inPixelBudget = DEFAULT_PIXEL_BUDGET);

    // The shape at a size in pixels; nullptr when it cannot be made.
    const Shape* Get(glm::ivec2 inSize, float inRadius, const Paint& inPaint);

    size_t RasterizedCount() const { return _rasterized; }
    // Drops every image; their renderer is about to go.
    void Clear() { _shapes.Clear(); }

private:
    Shape Rasterize(glm::ivec2 inSize, float inRadius, const Paint& inPaint);

    SDL_Renderer* _renderer;
    LruCache<std::string, Shape> _shapes;
    Mesh _mesh;
    size_t _rasterized = 0;
};

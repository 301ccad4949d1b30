/*
 * Turns rounded rectangles with a plain or gradient paint into textures and keeps them for reuse.
 * Get builds a text key from size, radius and paint, and calls Rasterize only when the key is not
 * found. Rasterize draws the outline from ShapeBuilder into a temporary surface with a software
 * renderer, then makes a texture of it for the cache's own renderer.
 */
#include "ShapeCache.h"

#include "ShapeBuilder.h"
#include "Surface.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
struct RendererDeleter
{
    void operator()(SDL_Renderer* inRenderer) const { SDL_DestroyRenderer(inRenderer); }
};

std::string KeyOf(glm::ivec2 inSize, float inRadius, const Paint& inPaint)
{
    const SDL_Color start = inPaint.Start.ToSDL();
    // A plain paint repeats its start colour and uses angle 0, so differing values in its unused
    // gradient fields do not create separate entries.
    const SDL_Color end = inPaint.IsGradient ? inPaint.End.ToSDL() : start;
    char key[96];
    // The radius is rounded to quarters and the angle to tenths of a degree: radii 8.0 and 8.1
    // both give r32 and share the image made first.
    std::snprintf(key, sizeof(key), "%dx%d r%ld %02x%02x%02x%02x %02x%02x%02x%02x a%ld", inSize.x, inSize.y,
                  std::lround(inRadius * 4.0f), start.r, start.g, start.b, start.a, end.r, end.g, end.b,
                  end.a, inPaint.IsGradient ? std::lround(inPaint.AngleDegrees * 10.0f) : 0L);
    return key;
}
} // namespace

ShapeCache::ShapeCache(SDL_Renderer* inRenderer, size_t inPixelBudget)
    : _renderer(inRenderer),
      _shapes(inPixelBudget,
              [](const Shape& inShape) {
                  // An entry costs its pixel count, multiplied as size_t to avoid int overflow;
                  // one without an image costs 1.
                  return inShape.Image ? static_cast<size_t>(inShape.Image->Width()) * inShape.Image->Height()
                                       : 1;
              })
{
}

const ShapeCache::Shape* ShapeCache::Get(glm::ivec2 inSize, float inRadius, const Paint& inPaint)
{
    if (inSize.x <= 0 || inSize.y <= 0)
    {
        return nullptr;
    }
    const std::string key = KeyOf(inSize, inRadius, inPaint);
    const Shape* shape = _shapes.Find(key);
    if (shape == nullptr)
    {
        // A failed result is stored too, so while it stays cached the same request returns nullptr
        // without another attempt.
        shape = &_shapes.Insert(key, Rasterize(inSize, inRadius, inPaint));
    }
    return shape->Image ? shape : nullptr;
}

ShapeCache::Shape ShapeCache::Rasterize(glm::ivec2 inSize, float inRadius, const Paint& inPaint)
{
    ++_rasterized;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, inSize.x, inSize.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
    {
        return {};
    }
    // Declared after the surface so that it is destroyed first, since it draws into that surface.
    std::unique_ptr<SDL_Renderer, RendererDeleter> rasterizer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!rasterizer)
    {
        return {};
    }
    const Rect bounds{0.0f, 0.0f, static_cast<float>(inSize.x), static_cast<float>(inSize.y)};
    const ShapeBuilder::Polygon outline =
        ShapeBuilder::RoundedRect(bounds, inRadius, ShapeBuilder::CornerSegments(inRadius));
    std::vector<SDL_Color> colors;
    for (const glm::vec2& point : outline)
    {
        // One colour per outline point, in the same order; the triangles blend between them.
        colors.push_back(inPaint.At(bounds, point).ToSDL());
    }
    // The mesh is reused between calls, and leftover triangles would be drawn into this shape.
    _mesh.Clear();
    // Corners are anti-aliased by the fading ring; the straight sides lie on the pixel grid.
    _mesh.AddFan(outline, colors, {}, inRadius > 0.0f ? 1.0f : 0.0f);
    // Written, not blended, into the transparent surface: the image keeps straight alpha.
    SDL_SetRenderDrawBlendMode(rasterizer.get(), SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(rasterizer.get(), nullptr, _mesh.Vertices().data(),
                       static_cast<int>(_mesh.Vertices().size()), _mesh.Indices().data(),
                       static_cast<int>(_mesh.Indices().size()));
    // SDL may queue draw commands, so they must be carried out before the surface's pixels are
    // read below.
    SDL_RenderFlush(rasterizer.get());

    Shape shape;
    // Rounded corners leave transparent pixels, so only a square-cornered shape with full alpha
    // throughout counts as opaque.
    shape.IsOpaque =
        inRadius <= 0.0f && inPaint.Start.A >= 1.0f && (!inPaint.IsGradient || inPaint.End.A >= 1.0f);
    shape.Image = Texture::FromSurface(_renderer, surface.get());
    return shape;
}

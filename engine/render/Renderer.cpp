/*
 * Draws a UI given in logical units onto a window or an off-screen surface through SDL.
 * UpdateOutput derives the scale and viewport that map logical units to output pixels, and
 * BeginFrame refreshes them before resetting the transform and clip stacks, so it has to precede a
 * frame's drawing. Rectangles, sprites and text end up in DrawImage, which fills, copies or reuses
 * a cached shape where it can and falls back to triangles elsewhere. EndFrame presents the result,
 * stretched if it was drawn at a reduced resolution.
 */
#include "Renderer.h"

#include "ShapeBuilder.h"
#include "ShapeCache.h"
#include "TextRenderer.h"

#include "engine/core/Log.h"

#include <SDL_image.h>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace
{
// Applied after the transform, so the soft edge stays one pixel wide at any scale.
constexpr float FEATHER_PIXELS = 1.0f;

glm::vec2 Apply(const glm::mat3& inTransform, glm::vec2 inPoint)
{
    const glm::vec3 result = inTransform * glm::vec3(inPoint, 1.0f);
    return {result.x, result.y};
}

// The share of the free space that goes before the content: with 40 spare, Center leaves 20 in
// front and Right 40.
float AlignShare(eTextAlign inAlign)
{
    return inAlign == eTextAlign::Left ? 0.0f : (inAlign == eTextAlign::Center ? 0.5f : 1.0f);
}

float AlignShare(eTextVerticalAlign inAlign)
{
    return inAlign == eTextVerticalAlign::Top ? 0.0f : (inAlign == eTextVerticalAlign::Middle ? 0.5f : 1.0f);
}

void InitImageOnce()
{
    static const bool started = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!started)
    {
        Log::Error(std::string("SDL_image has no PNG support: ") + IMG_GetError());
    }
}
} // namespace

// Returns nullptr on failure, after undoing the steps already done. On success the Renderer owns
// the window and its share of the video subsystem, and the destructor releases both.
std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& inTitle, int inWidth, int inHeight)
{
    InitImageOnce();
    // Counted by SDL: each windowed renderer starts video and stops it when it goes.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(inTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          inWidth, inHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
    {
        Log::Error(std::string("Could not open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr)
    {
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (renderer == nullptr)
    {
        Log::Error(std::string("Could not create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(window, nullptr, renderer));
}

// The software renderer draws into the surface's own pixels, so the surface must live as long as
// the renderer; the Renderer owns both.
std::unique_ptr<Renderer> Renderer::CreateHeadless(int inWidth, int inHeight)
{
    InitImageOnce();
    // Without an alpha channel, like a window's surface: blending must not leave the frame translucent.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, inWidth, inHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr)
    {
        Log::Error(std::string("Could not create a headless renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(nullptr, surface, renderer));
}

// Takes ownership of the handles; exactly one of inWindow and inSurface is set. The identity at
// the bottom of the transform stack means its top can be read at any time.
Renderer::Renderer(SDL_Window* inWindow, SDL_Surface* inSurface, SDL_Renderer* inRenderer)
    : _window(inWindow), _surface(inSurface), _renderer(inRenderer), _transforms{glm::mat3(1.0f)},
      _shapes(inRenderer)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    UpdateOutput();
}

Renderer::~Renderer()
{
    // Textures belong to the SDL renderer and go before it.
    if (_scaledTarget != nullptr)
    {
        SDL_DestroyTexture(_scaledTarget);
    }
    _textures.clear();
    _text.reset();
    _shapes.Clear();
    SDL_DestroyRenderer(_renderer);
    if (_window != nullptr)
    {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_FreeSurface(_surface);
}

void Renderer::SetReferenceSize(glm::vec2 inSize)
{
    _referenceSize = glm::max(inSize, glm::vec2(1.0f));
    UpdateOutput();
}

void Renderer::SetTallestAspect(float inHeightOverWidth)
{
    _tallestAspect = inHeightOverWidth;
    UpdateOutput();
}

// Negative insets count as zero, and an empty optional goes back to the assumed ones. The viewport
// does not depend on insets, so only these are recomputed.
void Renderer::SetReportedInsets(std::optional<glm::vec2> inTopAndBottom)
{
    if (inTopAndBottom)
    {
        inTopAndBottom = glm::max(*inTopAndBottom, glm::vec2(0.0f));
    }
    _reportedInsets = inTopAndBottom;
    UpdateSafeInsets();
}

// Only stored here: the drawing size changes with the next UpdateOutput, which BeginFrame calls.
void Renderer::SetRenderScale(float inScale)
{
    _renderScale = std::clamp(inScale, MIN_RENDER_SCALE, 1.0f);
}

void Renderer::UpdateOutput()
{
    int width = 0;
    int height = 0;
    // With a target texture bound, SDL would report the texture's size here instead of the
    // window's.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _outputSize = {std::max(width, 1), std::max(height, 1)};
    // May replace _outputSize with the smaller target size, so the scale and viewport must be
    // worked out after it.
    UpdateScaledTarget();
    const float shortest = _referenceSize.y / _referenceSize.x;
    const float tallest = std::max(shortest, _tallestAspect);
    const float aspect = static_cast<float>(_outputSize.y) / static_cast<float>(_outputSize.x);
    // The logical width is fixed and the height follows the screen within limits. A reference of
    // 1080 by 1920 with a tallest aspect of 2.2 on 1080 by 2400 pixels gives 1080 by 2376, a scale
    // of 1 and bars of 12 pixels above and below. A 1920 by 1080 window is held to 1080 by 1920 at
    // a scale of 0.5625, with bars at the sides.
    _logicalSize = {_referenceSize.x, _referenceSize.x * std::clamp(aspect, shortest, tallest)};
    _scale = std::min(_outputSize.x / _logicalSize.x, _outputSize.y / _logicalSize.y);
    const glm::vec2 size = _logicalSize * _scale;
    _viewport = {std::round((_outputSize.x - size.x) * 0.5f), std::round((_outputSize.y - size.y) * 0.5f),
                 size.x, size.y};
    UpdateSafeInsets();
}

void Renderer::UpdateSafeInsets()
{
    if (_reportedInsets)
    {
        // Reported for the whole output; a lower render scale draws fewer pixels, and a bar already keeps
        // the viewport clear of what it covers.
        const float pixels = _scaledTarget != nullptr ? _renderScale : 1.0f;
        const float bottomBar = static_cast<float>(_outputSize.y) - _viewport.Bottom();
        // A reported top of 90 pixels with a viewport starting at 30 leaves 60 to keep clear,
        // which at a scale of 1.5 is 40 logical units.
        _safeInsets = {std::max(0.0f, _reportedInsets->x * pixels - _viewport.Y) / _scale,
                       std::max(0.0f, _reportedInsets->y * pixels - bottomBar) / _scale};
    }
    else
    {
        const glm::vec2 assumed =
            glm::vec2(ASSUMED_TOP_INSET_SHARE, ASSUMED_BOTTOM_INSET_SHARE) * _logicalSize.y;
        const float extra = std::max(0.0f, _logicalSize.y - _referenceSize.y);
        // The assumed insets grow with the height beyond the reference: none at the reference
        // height, half when the extra height is half their sum, and full from their sum on.
        _safeInsets = assumed * std::min(1.0f, extra / (assumed.x + assumed.y));
    }
    // Whatever is reported, each inset is held to a quarter of the screen.
    const float most = _logicalSize.y * 0.25f;
    _safeInsets = glm::min(_safeInsets, glm::vec2(most));
}

glm::vec2 Renderer::LogicalToWindow(glm::vec2 inPoint) const
{
    glm::vec2 pixel = LogicalToOutput(inPoint);
    if (_window != nullptr)
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window, &width, &height);
        if (width > 0 && height > 0)
        {
            // Window coordinates can be coarser than pixels on high-density screens: with a window
            // 400 wide and an output of 800, pixel 200 becomes 100. The same ratio covers a
            // reduced render scale.
            pixel *= glm::vec2(width, height) / glm::vec2(_outputSize);
        }
    }
    return pixel;
}

glm::vec2 Renderer::OutputToLogical(glm::vec2 inPixel) const
{
    return (inPixel - _viewport.Position()) / _scale;
}

glm::vec2 Renderer::LogicalToOutput(glm::vec2 inPoint) const
{
    return _viewport.Position() + inPoint * _scale;
}

glm::vec2 Renderer::WindowToLogical(glm::vec2 inWindowPoint) const
{
    glm::vec2 pixel = inWindowPoint;
    if (_window != nullptr)
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window, &width, &height);
        if (width > 0 && height > 0)
        {
            pixel *= glm::vec2(_outputSize) / glm::vec2(width, height);
        }
    }
    return OutputToLogical(pixel);
}

void Renderer::BeginFrame(const Color& inBackground, const Color& inLetterbox)
{
    UpdateOutput();
    _transforms.assign(1, glm::mat3(1.0f));
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_viewport.W < _outputSize.x - 0.5f || _viewport.H < _outputSize.y - 0.5f)
    {
        const SDL_Color bars = inLetterbox.ToSDL();
        SDL_SetRenderDrawColor(_renderer, bars.r, bars.g, bars.b, 255);
        SDL_RenderClear(_renderer);
    }
    const SDL_Rect viewport{static_cast<int>(_viewport.X), static_cast<int>(_viewport.Y),
                            static_cast<int>(std::lround(_viewport.W)),
                            static_cast<int>(std::lround(_viewport.H))};
    // This clip sits at the bottom of the stack and later clips are cut by it, so drawing does not
    // spill onto the bars.
    _clips.push_back(viewport);
    ApplyClip();
    FillAligned({0.0f, 0.0f, _logicalSize.x, _logicalSize.y}, inBackground.WithAlpha(1.0f));
}

void Renderer::EndFrame()
{
    if (_scaledTarget != nullptr)
    {
        // The frame was drawn at the lower resolution; stretch it over the window.
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _scaledTarget, nullptr, nullptr);
        SDL_RenderPresent(_renderer);
        // Reads of the frame until the next one see the drawn picture.
        SDL_SetRenderTarget(_renderer, _scaledTarget);
        return;
    }
    SDL_RenderPresent(_renderer);
}

// Only windowed output is reduced. The texture is kept between frames and recreated when its size
// changes; when scaling succeeds it is left bound as the target and _outputSize becomes its size,
// so later code works in its pixels.
void Renderer::UpdateScaledTarget()
{
    const bool scaled = _window != nullptr && _renderScale < 1.0f;
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(_outputSize) * _renderScale + 0.5f), glm::ivec2(1));
    if (_scaledTarget != nullptr && (!scaled || size != _scaledSize))
    {
        SDL_DestroyTexture(_scaledTarget);
        _scaledTarget = nullptr;
    }
    if (!scaled)
    {
        return;
    }
    if (_scaledTarget == nullptr)
    {
        _scaledTarget =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (_scaledTarget == nullptr)
        {
            Log::Warning(std::string("Cannot draw at a lower resolution: ") + SDL_GetError());
            // Falling back to full size also stops the attempt from being repeated each frame.
            _renderScale = 1.0f;
            return;
        }
        _scaledSize = size;
    }
    SDL_SetRenderTarget(_renderer, _scaledTarget);
    _outputSize = size;
}

// Returns a copy of the pixels at the output size, which a render scale below 1 makes smaller than
// the window, or nullptr on failure.
SurfacePtr Renderer::CaptureFrame() const
{
    SurfacePtr frame(
        SDL_CreateRGBSurfaceWithFormat(0, _outputSize.x, _outputSize.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!frame)
    {
        return nullptr;
    }
    SDL_RenderFlush(_renderer);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0)
    {
        Log::Error(std::string("Could not read the frame: ") + SDL_GetError());
        return nullptr;
    }
    return frame;
}

bool Renderer::SavePng(const std::string& inPath) const
{
    SurfacePtr frame = CaptureFrame();
    if (!frame || IMG_SavePNG(frame.get(), inPath.c_str()) != 0)
    {
        Log::Error("Could not save the frame to " + inPath + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// A point goes through the new transform first, then through those already on the stack, so
// children move with their parent. Each push needs its PopTransform.
void Renderer::PushTransform(const glm::mat3& inTransform)
{
    _transforms.push_back(_transforms.back() * inTransform);
}

void Renderer::PopTransform()
{
    if (_transforms.size() > 1)
    {
        _transforms.pop_back();
    }
}

// Local coordinates go through the stacked transform to logical units, then through scale and
// viewport to pixels. glm indexes by column first, so column 2 holds the translation.
glm::mat3 Renderer::ToOutput() const
{
    glm::mat3 toOutput(1.0f);
    toOutput[0][0] = _scale;
    toOutput[1][1] = _scale;
    toOutput[2][0] = _viewport.X;
    toOutput[2][1] = _viewport.Y;
    return toOutput * _transforms.back();
}

// Comparing with exact zero works because translation, scaling and mirroring leave these terms at
// zero, while a quarter turn fills them and sends drawing to the triangle path.
bool Renderer::IsAxisAligned() const
{
    const glm::mat3& transform = _transforms.back();
    return transform[1][0] == 0.0f && transform[0][1] == 0.0f;
}

// SDL clips to upright rectangles only, so a rotated one is widened to the box around its corners.
// The result is cut by the clip below it, so a nested clip can shrink the area but not extend it.
void Renderer::PushClip(const Rect& inRect)
{
    const glm::mat3 toOutput = ToOutput();
    const glm::vec2 corners[4] = {
        Apply(toOutput, {inRect.X, inRect.Y}), Apply(toOutput, {inRect.Right(), inRect.Y}),
        Apply(toOutput, {inRect.Right(), inRect.Bottom()}), Apply(toOutput, {inRect.X, inRect.Bottom()})};
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& corner : corners)
    {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const SDL_Rect& outer = _clips.empty() ? SDL_Rect{0, 0, _outputSize.x, _outputSize.y} : _clips.back();
    const int left = std::max(outer.x, static_cast<int>(std::round(low.x)));
    const int top = std::max(outer.y, static_cast<int>(std::round(low.y)));
    const int right = std::min(outer.x + outer.w, static_cast<int>(std::round(high.x)));
    const int bottom = std::min(outer.y + outer.h, static_cast<int>(std::round(high.y)));
    _clips.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
    ApplyClip();
}

void Renderer::PopClip()
{
    // The viewport clip of the frame stays.
    if (_clips.size() > 1)
    {
        _clips.pop_back();
        ApplyClip();
    }
}

void Renderer::ApplyClip()
{
    // SDL treats an empty clip rectangle as no clipping, so an empty clip is a one-pixel rectangle
    // outside the output.
    const SDL_Rect nothing{-2, -2, 1, 1};
    const SDL_Rect& clip = _clips.back();
    SDL_RenderSetClipRect(_renderer, clip.w > 0 && clip.h > 0 ? &clip : &nothing);
}

int Renderer::SegmentsForRadius(float inRadius) const
{
    const glm::mat3& transform = _transforms.back();
    // The root of the determinant is the mean scale of both axes: 2 across and 8 down give 4.
    // Corners are thus divided by their size in pixels.
    const float scale =
        std::sqrt(std::abs(transform[0][0] * transform[1][1] - transform[1][0] * transform[0][1]));
    return ShapeBuilder::CornerSegments(inRadius * _scale * scale);
}

void Renderer::FillRect(const Rect& inRect, const Paint& inPaint)
{
    FillRoundedRect(inRect, 0.0f, inPaint);
}

void Renderer::FillRoundedRect(const Rect& inRect, float inRadius, const Paint& inPaint)
{
    ImageDraw image;
    image.Bounds = inRect;
    image.CornerRadius = inRadius;
    image.Tint = inPaint;
    DrawImage(image);
}

// Picks the cheapest path that can show the image. Rotation, radial fills and sprites with rounded
// corners or a gradient need triangles; the rest is copied or filled directly.
void Renderer::DrawImage(const ImageDraw& inImage)
{
    if (inImage.Bounds.IsEmpty())
    {
        return;
    }
    const bool shaped = inImage.CornerRadius > 0.0f || inImage.Tint.IsGradient;
    if (!IsAxisAligned() || inImage.Fill.Method == eFillMethod::Radial ||
        (inImage.Sprite != nullptr && shaped))
    {
        DrawShape(inImage);
        return;
    }
    // A straight fill of an upright image shows a part of it: a crop.
    Rect part{0.0f, 0.0f, 1.0f, 1.0f};
    if (!FillPart(inImage.Fill, part))
    {
        return;
    }
    const Rect bounds = SubRect(inImage.Bounds, part);
    if (inImage.Sprite != nullptr)
    {
        // Bounds and texture part are cut by the same fractions, so the sprite is cropped and not
        // squeezed.
        CopyAligned(*inImage.Sprite, bounds, inImage.Tint.Start, SubRect(inImage.Uv, part));
    }
    else if (shaped)
    {
        DrawCachedShape(inImage, part);
    }
    else
    {
        FillAligned(bounds, inImage.Tint.Start);
    }
}

// Turns a straight fill into fractions of the image; returns false when nothing is left to draw. A
// vertical fill of 0.25 from the bottom gives Y 0.75 and height 0.25. Origins that do not suit the
// method count as Left or Bottom.
bool Renderer::FillPart(const ImageFill& inFill, Rect& outPart)
{
    outPart = {0.0f, 0.0f, 1.0f, 1.0f};
    if (inFill.Method == eFillMethod::Full || inFill.Amount >= 1.0f)
    {
        return true;
    }
    const float amount = std::max(inFill.Amount, 0.0f);
    if (inFill.Method == eFillMethod::Horizontal)
    {
        outPart = {inFill.Origin == eFillOrigin::Right ? 1.0f - amount : 0.0f, 0.0f, amount, 1.0f};
    }
    else
    {
        outPart = {0.0f, inFill.Origin == eFillOrigin::Top ? 0.0f : 1.0f - amount, 1.0f, amount};
    }
    return amount > 0.0f;
}

Rect Renderer::SubRect(const Rect& inRect, const Rect& inPart)
{
    return {inRect.X + inPart.X * inRect.W, inRect.Y + inPart.Y * inRect.H, inPart.W * inRect.W,
            inPart.H * inRect.H};
}

void Renderer::FillAligned(const Rect& inRect, const Color& inColor)
{
    const glm::mat3 toOutput = ToOutput();
    const glm::vec2 a = Apply(toOutput, inRect.Position());
    const glm::vec2 b = Apply(toOutput, {inRect.Right(), inRect.Bottom()});
    // A mirroring transform swaps the corners, hence the minimum and the absolute sizes.
    const SDL_FRect target{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const SDL_Color color = inColor.ToSDL();
    // Opaque fills are written, not blended: far faster in the software renderer.
    SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(_renderer, &target);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawCachedShape(const ImageDraw& inImage, const Rect& inPart)
{
    // A shared alpha becomes a modulation, so a fading panel reuses its opaque image.
    Paint paint = inImage.Tint;
    float alpha = 1.0f;
    // A gradient between two different alphas cannot be split that way; its alphas stay in the
    // image and the modulation stays 1.
    if (!paint.IsGradient || paint.Start.A == paint.End.A)
    {
        alpha = paint.Start.A;
        paint.Start.A = 1.0f;
        paint.End.A = 1.0f;
    }
    // The size leaves out the transform stack, so a panel being zoomed keeps one cached image and
    // CopyAligned stretches it.
    const glm::ivec2 size{static_cast<int>(std::lround(inImage.Bounds.W * _scale)),
                          static_cast<int>(std::lround(inImage.Bounds.H * _scale))};
    const ShapeCache::Shape* shape = _shapes.Get(size, inImage.CornerRadius * _scale, paint);
    if (shape == nullptr)
    {
        // DrawShape starts from inImage, whose tint still has its alpha and whose fill has not
        // been cut yet.
        DrawShape(inImage);
        return;
    }
    SDL_SetTextureBlendMode(shape->Image->Handle(),
                            shape->IsOpaque && alpha >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    CopyAligned(*shape->Image, SubRect(inImage.Bounds, inPart), {1.0f, 1.0f, 1.0f, alpha}, inPart);
    SDL_SetTextureBlendMode(shape->Image->Handle(), SDL_BLENDMODE_BLEND);
}

// The outline is built in logical units and cut by the fill before DrawPolygon transforms it.
// Upright shapes with square corners and a straight fill get no feather, which would blur their
// sides.
void Renderer::DrawShape(const ImageDraw& inImage)
{
    const ShapeBuilder::Polygon outline = ShapeBuilder::RoundedRect(inImage.Bounds, inImage.CornerRadius,
                                                                    SegmentsForRadius(inImage.CornerRadius));
    const ShapeBuilder::Polygon shape = ShapeBuilder::ApplyFill(outline, inImage.Bounds, inImage.Fill);
    const bool smoothEdges =
        inImage.CornerRadius > 0.0f || inImage.Fill.Method == eFillMethod::Radial || !IsAxisAligned();
    DrawPolygon(shape, inImage, smoothEdges);
}

void Renderer::DrawPolygon(const std::vector<glm::vec2>& inPolygon, const ImageDraw& inImage, bool inFeather)
{
    if (inPolygon.size() < 3)
    {
        return;
    }
    const glm::mat3 toOutput = ToOutput();
    const Rect& bounds = inImage.Bounds;
    _points.clear();
    _colors.clear();
    _uvs.clear();
    // Texture coordinates stay half a texel inside the image: the software renderer wraps at its edge.
    glm::vec2 halfTexel{0.0f};
    if (inImage.Sprite != nullptr)
    {
        halfTexel = 0.5f / glm::vec2(inImage.Sprite->Width(), inImage.Sprite->Height());
    }
    for (const glm::vec2& point : inPolygon)
    {
        _points.push_back(Apply(toOutput, point));
        // Colours are taken before the transform, so a gradient turns and scales with its shape.
        _colors.push_back(inImage.Tint.At(bounds, point).ToSDL());
        const glm::vec2 uv{inImage.Uv.X + (point.x - bounds.X) / bounds.W * inImage.Uv.W,
                           inImage.Uv.Y + (point.y - bounds.Y) / bounds.H * inImage.Uv.H};
        _uvs.push_back(glm::clamp(uv, halfTexel, glm::vec2(1.0f) - halfTexel));
    }
    _mesh.Clear();
    _mesh.AddFan(_points, _colors, _uvs, inFeather ? FEATHER_PIXELS : 0.0f);
    if (_mesh.IsEmpty())
    {
        return;
    }
    SDL_Texture* texture = inImage.Sprite != nullptr ? inImage.Sprite->Handle() : nullptr;
    if (texture != nullptr)
    {
        // CopyAligned leaves its tint set on the texture. Here the vertex colours carry the tint,
        // so the old one would be multiplied in as well.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(_renderer, texture, _mesh.Vertices().data(), static_cast<int>(_mesh.Vertices().size()),
                       _mesh.Indices().data(), static_cast<int>(_mesh.Indices().size()));
}

void Renderer::CopyAligned(const Texture& inTexture, const Rect& inBounds, const Color& inTint,
                           const Rect& inUv)
{
    const glm::mat3 toOutput = ToOutput();
    const glm::vec2 a = Apply(toOutput, inBounds.Position());
    const glm::vec2 b = Apply(toOutput, {inBounds.Right(), inBounds.Bottom()});
    SDL_FRect target{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const SDL_Rect source{static_cast<int>(std::lround(inUv.X * inTexture.Width())),
                          static_cast<int>(std::lround(inUv.Y * inTexture.Height())),
                          static_cast<int>(std::lround(inUv.W * inTexture.Width())),
                          static_cast<int>(std::lround(inUv.H * inTexture.Height()))};
    // Text and sprites drawn at their own size land on whole pixels, which keeps them sharp and lets
    // the software renderer blit them.
    if (std::abs(target.w - source.w) < 0.5f && std::abs(target.h - source.h) < 0.5f)
    {
        target = {std::round(target.x), std::round(target.y), static_cast<float>(source.w),
                  static_cast<float>(source.h)};
    }
    // The target size is positive, so mirroring has to be passed on as a flip.
    const int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
    const SDL_Color tint = inTint.ToSDL();
    SDL_SetTextureColorMod(inTexture.Handle(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(inTexture.Handle(), tint.a);
    // Mirroring costs the software renderer a temporary image; most copies are not mirrored.
    if (flip == 0)
    {
        SDL_RenderCopyF(_renderer, inTexture.Handle(), &source, &target);
    }
    else
    {
        SDL_RenderCopyExF(_renderer, inTexture.Handle(), &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void Renderer::DrawTexture(const Texture& inTexture, const Rect& inBounds, const Color& inTint,
                           const Rect& inUv)
{
    ImageDraw image;
    image.Bounds = inBounds;
    image.Tint = Paint::Solid(inTint);
    image.Sprite = &inTexture;
    image.Uv = inUv;
    DrawImage(image);
}

void Renderer::DrawLine(glm::vec2 inFrom, glm::vec2 inTo, float inWidth, const Color& inColor)
{
    const glm::vec2 along = inTo - inFrom;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (length <= 0.0f || inWidth <= 0.0f)
    {
        return;
    }
    // Half the width across the line: from 0,0 to 10,0 with width 2 this is 0,1, so the quad spans
    // 1 to either side. The ends are cut flush with the two points.
    const glm::vec2 side = glm::vec2{-along.y, along.x} * (0.5f * inWidth / length);
    const std::vector<glm::vec2> quad{inFrom + side, inTo + side, inTo - side, inFrom - side};
    ImageDraw line;
    // The bounds only have to be non-zero for DrawPolygon's division; a solid tint without a
    // sprite does not depend on their place.
    line.Bounds = {inFrom.x, inFrom.y, 1.0f, 1.0f};
    line.Tint = Paint::Solid(inColor);
    DrawPolygon(quad, line, true);
}

// Measuring and drawing both take the size from here, so their results agree. Sizes are whole
// pixels, at least 1: 14 at a scale of 1.3 gives 18.
int Renderer::TextPixelSize(const TextStyle& inStyle) const
{
    return std::max(1, static_cast<int>(std::lround(inStyle.Size * _scale)));
}

TextRenderer& Renderer::Text()
{
    if (!_text)
    {
        _text = std::make_unique<TextRenderer>(_renderer);
    }
    return *_text;
}

glm::vec2 Renderer::MeasureText(std::string_view inText, const TextStyle& inStyle, float inMaxWidth)
{
    // A width of 0 stands for no wrapping, chosen by the style or by a limit of 0 or less.
    const float maxWidth = inStyle.Wrap && inMaxWidth > 0.0f ? inMaxWidth * _scale : 0.0f;
    const std::shared_ptr<TextBlock> block =
        Text().Layout(inText, TextPixelSize(inStyle), inStyle.Bold, inStyle.LineSpacing, maxWidth);
    return block->Size / _scale;
}

float Renderer::TextAdvance(std::string_view inText, const TextStyle& inStyle)
{
    return Text().Advance(inText, TextPixelSize(inStyle), inStyle.Bold) / _scale;
}

void Renderer::DrawText(std::string_view inText, const Rect& inBox, const TextStyle& inStyle,
                        const Color& inColor)
{
    if (inText.empty() || inColor.A <= 0.0f)
    {
        return;
    }
    const float maxWidth = inStyle.Wrap ? inBox.W * _scale : 0.0f;
    const std::shared_ptr<TextBlock> block =
        Text().Render(inText, TextPixelSize(inStyle), inStyle.Bold, inStyle.LineSpacing, maxWidth);
    const float toLogical = 1.0f / _scale;
    // A block taller than its box makes the free space negative: Top then overflows downward,
    // Middle on both sides and Bottom upward.
    const float top = inBox.Y + (inBox.H - block->Size.y * toLogical) * AlignShare(inStyle.VerticalAlign);
    // Coloured glyphs keep their own colours under a white tint and only follow the text's alpha.
    const Color emojiTint{1.0f, 1.0f, 1.0f, inColor.A};
    for (size_t line = 0; line < block->Lines.size(); ++line)
    {
        // Each line is aligned by its own width: 60 in a box of 100 starts at 20 when centred.
        const float left =
            inBox.X + (inBox.W - block->Lines[line].Width * toLogical) * AlignShare(inStyle.Align);
        for (const TextBlock::Glyphs& glyphs : block->Rendered[line])
        {
            if (!glyphs.Image)
            {
                continue;
            }
            // Dividing by the scale here undoes the one in ToOutput, so under an unscaled
            // transform the glyphs come out at their rendered size and CopyAligned snaps them to
            // whole pixels.
            const Rect bounds{left + glyphs.Offset.x * toLogical, top + glyphs.Offset.y * toLogical,
                              glyphs.Image->Width() * toLogical, glyphs.Image->Height() * toLogical};
            DrawTexture(*glyphs.Image, bounds, glyphs.IsColored ? emojiTint : inColor);
        }
    }
}

std::shared_ptr<Texture> Renderer::LoadTexture(const std::string& inPath)
{
    const auto found = _textures.find(inPath);
    if (found != _textures.end())
    {
        return found->second;
    }
    SurfacePtr surface(IMG_Load(inPath.c_str()));
    if (!surface)
    {
        Log::Error("Could not load the image " + inPath + ": " + IMG_GetError());
    }
    std::shared_ptr<Texture> texture = Texture::FromSurface(_renderer, surface.get());
    // The result is kept under its path even when the load failed, so a file is read once and
    // later calls get the same answer.
    _textures.emplace(inPath, texture);
    return texture;
}

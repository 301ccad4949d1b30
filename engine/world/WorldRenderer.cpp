/*
 * Flattens the scene's object trees into a list of sprites, sorts it by tree depth and draws it in
 * that order. Draw sets the camera's screen size before anything is projected, then Collect passes
 * world matrix, alpha and tree depth from parent to child and appends one DrawItem for each active
 * sprite. DrawSprite decides for each item whether it is visible and maps it to the screen with a
 * flat transform. The list points at the scene's sprites without owning them and lives only for
 * one Draw call.
 */
#include "WorldRenderer.h"

#include "WorldSprite.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <vector>

namespace
{
// Below this many square logical units per square world unit a sprite is edge-on and not drawn.
constexpr float EDGE_ON_AREA = 1e-6f;

// Alpha is the product of the animators from the root down to the sprite's object, while Tint
// comes only from the animator on that object. TreeDepth is the same for all sprites of one tree,
// which keeps them together when sorted.
struct DrawItem
{
    const WorldSprite* Sprite;
    glm::mat4 World;
    float Alpha;
    std::optional<Color> Tint;
    float TreeDepth;
};

struct Walk
{
    const Camera& View;
    std::vector<DrawItem>& Items;
};

// Applied to a point from right to left: scale, then rotation, then translation into the parent's
// space.
glm::mat4 LocalMatrix(const GameObject& inObject)
{
    return glm::translate(glm::mat4(1.0f), inObject.LocalPosition) * glm::mat4_cast(inObject.LocalRotation) *
           glm::scale(glm::mat4(1.0f), inObject.LocalScale);
}

// A disabled animator counts as none, so its last values stop affecting the subtree.
const AnimatedValues* AnimationOf(const GameObject& inObject)
{
    const Animator* animator = inObject.GetComponent<Animator>();
    return animator != nullptr && animator->Enabled() ? &animator->Current() : nullptr;
}

// The tree depth is passed by value: the first sprite on a path sets it for everything below, but
// siblings never see it. Sprites under a parent without a sprite above them therefore start
// separate trees.
void Collect(const Walk& inWalk, const GameObject& inObject, const glm::mat4& inParentWorld,
             float inParentAlpha, std::optional<float> inTreeDepth)
{
    if (!inObject.ActiveInHierarchy())
    {
        return;
    }
    glm::mat4 world = inParentWorld * LocalMatrix(inObject);
    float alpha = inParentAlpha;
    std::optional<Color> tint;
    if (const AnimatedValues* animated = AnimationOf(inObject))
    {
        // At 60 degrees the width is halved; at 120 the cosine is -0.5, which mirrors the x axis
        // and later flips the sign of the area in DrawSprite.
        const float turn = std::cos(glm::radians(animated->RotationY));
        // Multiplied on the right, so the offset and scale act in the object's own space and are
        // inherited by its children. The scale does not stretch the offset.
        world = world * glm::translate(glm::mat4(1.0f), glm::vec3(animated->PositionOffset, 0.0f)) *
                glm::scale(glm::mat4(1.0f), glm::vec3(animated->Scale.x * turn, animated->Scale.y, 1.0f));
        alpha *= animated->Alpha;
        tint = animated->Tint;
    }
    const WorldSprite* sprite = inObject.GetComponent<WorldSprite>();
    if (sprite != nullptr && sprite->IsActiveAndEnabled())
    {
        if (!inTreeDepth)
        {
            // Measured at the origin of the topmost sprite, with its animator's offset already
            // applied.
            inTreeDepth = inWalk.View.Depth(glm::vec3(world[3]));
        }
        inWalk.Items.push_back({sprite, world, alpha, tint, *inTreeDepth});
    }
    for (const GameObject* child : inObject.Children())
    {
        Collect(inWalk, *child, world, alpha, inTreeDepth);
    }
}

glm::vec2 ToScreen(const Camera& inCamera, const glm::mat4& inWorld, const glm::vec3& inLocal)
{
    const glm::vec3 screen = inCamera.WorldToScreenPoint(glm::vec3(inWorld * glm::vec4(inLocal, 1.0f)));
    return {screen.x, screen.y};
}

void DrawSprite(Renderer& inRenderer, const Camera& inCamera, const DrawItem& inItem)
{
    const WorldSprite& sprite = *inItem.Sprite;
    const float depth = inCamera.Depth(glm::vec3(inItem.World[3]));
    const glm::vec2 half = sprite.Size * 0.5f;
    // Only the centre's depth is tested, so a sprite is drawn whole or not at all. The size checks
    // also guard the divisions by half below.
    if (depth < inCamera.NearClipPlane || depth > inCamera.FarClipPlane || half.x <= 0.0f || half.y <= 0.0f ||
        inItem.Alpha <= 0.0f)
    {
        return;
    }
    // The sprite's plane as the camera sees it near its centre, in logical units per world unit, with the
    // drawing's y running down the sprite.
    const glm::vec2 centre = ToScreen(inCamera, inItem.World, glm::vec3(0.0f));
    // Dividing the projected half extent by its length gives the screen vector of one local unit.
    // If the right edge of a sprite 2 wide lands 50 units right of the centre, across is (50, 0).
    glm::vec2 across = (ToScreen(inCamera, inItem.World, {half.x, 0.0f, 0.0f}) - centre) / half.x;
    const glm::vec2 down = (centre - ToScreen(inCamera, inItem.World, {0.0f, half.y, 0.0f})) / half.y;
    // Signed area of one projected local unit square: its sign tells the side seen, its size the
    // scale. Across (50, 0) and down (0, 50) give 2500, a front.
    const float area = across.x * down.y - across.y * down.x;
    const bool front = area > 0.0f;
    if (std::abs(area) < EDGE_ON_AREA || (sprite.Face == eSpriteFace::Front && !front) ||
        (sprite.Face == eSpriteFace::Back && front))
    {
        return;
    }
    if (!front)
    {
        // Seen from behind, a back face reads the right way round.
        across = -across;
    }
    // Drawn in about logical units, so that text and images are made at the size they are seen.
    const float unit = std::sqrt(std::abs(area));
    // With an area of 2500, unit is 50: a 1 by 1 sprite gets bounds of 50 by 50, and the matrix
    // carries only the rotation and slant left over.
    glm::mat3 toScreen(1.0f);
    toScreen[0] = glm::vec3(across / unit, 0.0f);
    toScreen[1] = glm::vec3(down / unit, 0.0f);
    // Moves the origin to the projected centre, which is why the bounds are laid out around zero.
    toScreen[2] = glm::vec3(centre, 1.0f);

    const Rect bounds{-half.x * unit, -half.y * unit, sprite.Size.x * unit, sprite.Size.y * unit};
    const Color base = inItem.Tint.value_or(sprite.Tint);
    // The chosen tint's own alpha still counts, multiplied by the inherited one.
    const Color color = base.WithAlpha(base.A * inItem.Alpha);
    inRenderer.PushTransform(toScreen);
    if (sprite.Sprite)
    {
        ImageDraw image;
        image.Bounds = bounds;
        image.CornerRadius = sprite.CornerRadius * unit;
        image.Tint = Paint::Solid(color);
        image.Sprite = sprite.Sprite.get();
        inRenderer.DrawImage(image);
    }
    else if (!sprite.Glyph.empty())
    {
        TextStyle style;
        style.Size = sprite.GlyphScale * bounds.H;
        style.Align = eTextAlign::Center;
        style.VerticalAlign = eTextVerticalAlign::Middle;
        style.Wrap = false;
        inRenderer.DrawText(sprite.Glyph, bounds, style, color);
    }
    else
    {
        inRenderer.FillRoundedRect(bounds, sprite.CornerRadius * unit, Paint::Solid(color));
    }
    inRenderer.PopTransform();
}
} // namespace

void WorldRenderer::Draw(Scene& inScene, Renderer& inRenderer)
{
    Camera* camera = Camera::Main(inScene);
    if (camera == nullptr)
    {
        return;
    }
    camera->SetScreenSize(inRenderer.LogicalSize());
    std::vector<DrawItem> items;
    const Walk walk{*camera, items};
    for (const GameObject* root : inScene.Roots())
    {
        // Roots start with no parent transform, full alpha and no tree depth.
        Collect(walk, *root, glm::mat4(1.0f), 1.0f, std::nullopt);
    }
    // Far trees first; a tree keeps its hierarchy order.
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& inA, const DrawItem& inB) { return inA.TreeDepth > inB.TreeDepth; });
    for (const DrawItem& item : items)
    {
        DrawSprite(inRenderer, *camera, item);
    }
}

/*
 * Lays out and paints each active canvas in one pass. Draw first copies the renderer's size and
 * insets into the canvas, where UILayout::Apply later reads them for hit tests between frames.
 * DrawNode then goes down the tree with the inherited alpha and the visible canvas rectangle,
 * nesting the renderer's transforms and clips to match the hierarchy.
 */
#include "UIRenderer.h"

#include "Canvas.h"
#include "CanvasGroup.h"
#include "RectMask.h"
#include "RectTransform.h"
#include "UIDrawable.h"
#include "UILayout.h"

#include "engine/anim/AnimatedValues.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

namespace
{
// Added on each side of an element before culling. An effect reaching farther than this would
// vanish while part of it should still show.
constexpr float CULL_MARGIN = 32.0f;
} // namespace

void UIRenderer::Draw(Scene& inScene, Renderer& inRenderer)
{
    for (GameObject* root : inScene.Roots())
    {
        Canvas* canvas = root->GetComponent<Canvas>();
        if (canvas == nullptr || !root->ActiveInHierarchy())
        {
            continue;
        }
        canvas->Size = inRenderer.LogicalSize();
        canvas->SafeInsets = inRenderer.SafeInsets();
        UILayout::ApplyCanvas(*root, canvas->Size, canvas->SafeInsets);
        DrawNode(*root, inRenderer, 1.0f, {0.0f, 0.0f, canvas->Size.x, canvas->Size.y});
    }
}

void UIRenderer::DrawNode(GameObject& inObject, Renderer& inRenderer, float inAlpha, const Rect& inVisible)
{
    if (!inObject.ActiveSelf())
    {
        return;
    }
    float alpha = inAlpha;
    if (const CanvasGroup* group = inObject.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled())
    {
        alpha *= group->Alpha;
    }
    if (const AnimatedValues* animated = UILayout::AnimatedValuesOf(inObject))
    {
        alpha *= animated->Alpha;
    }
    // Alpha only multiplies on the way down, so the subtree is skipped too.
    if (alpha <= 0.0f)
    {
        return;
    }
    const RectTransform* transform = inObject.GetComponent<RectTransform>();
    const Rect bounds = transform != nullptr ? transform->CanvasBounds() : inVisible;
    // Shadows and outlines reach a little past the element's rectangle.
    const Rect reach{bounds.X - CULL_MARGIN, bounds.Y - CULL_MARGIN, bounds.W + 2.0f * CULL_MARGIN,
                     bounds.H + 2.0f * CULL_MARGIN};
    // Paired with the PopTransform at the end; a return in between would leave the renderer's
    // stack unbalanced.
    if (transform != nullptr)
    {
        inRenderer.PushTransform(transform->LocalToParent());
    }
    // Elements wholly outside the screen or their mask cost nothing to skip and much to draw.
    if (transform != nullptr && !reach.Intersect(inVisible).IsEmpty())
    {
        const Rect local = transform->LocalRect();
        for (const auto& component : inObject.Components())
        {
            auto* drawable = dynamic_cast<UIDrawable*>(component.get());
            if (drawable != nullptr && component->IsActiveAndEnabled())
            {
                drawable->DrawUI(inRenderer, local, alpha);
            }
        }
    }
    const RectMask* mask = inObject.GetComponent<RectMask>();
    const bool clips = transform != nullptr && mask != nullptr && mask->Enabled();
    // Narrowed even if the element itself was culled, and children are still visited then, since
    // they may lie outside their parent. This rectangle is in canvas space, while PushClip takes
    // the local one.
    const Rect visible = clips ? inVisible.Intersect(bounds) : inVisible;
    if (clips)
    {
        inRenderer.PushClip(transform->LocalRect());
    }
    if (!visible.IsEmpty())
    {
        for (GameObject* child : inObject.Children())
        {
            DrawNode(*child, inRenderer, alpha, visible);
        }
    }
    // Undone in reverse order: the clip was pushed inside this object's transform.
    if (clips)
    {
        inRenderer.PopClip();
    }
    if (transform != nullptr)
    {
        inRenderer.PopTransform();
    }
}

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

void UIRenderer::Draw(Scene& inScene, Renderer& inRenderer)
{
    for (GameObject* root : inScene.Roots())
    {
        Canvas* canvas = root->GetComponent<Canvas>();
        if (canvas == nullptr || !root->ActiveInHierarchy())
        {
            continue;
        }
        canvas->ReferenceSize = inRenderer.ReferenceSize();
        UILayout::ApplyCanvas(*root, canvas->ReferenceSize);
        DrawNode(*root, inRenderer, 1.0f);
    }
}

void UIRenderer::DrawNode(GameObject& inObject, Renderer& inRenderer, float inAlpha)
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
    if (alpha <= 0.0f)
    {
        return;
    }
    const RectTransform* transform = inObject.GetComponent<RectTransform>();
    if (transform != nullptr)
    {
        inRenderer.PushTransform(transform->LocalToParent());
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
    if (clips)
    {
        inRenderer.PushClip(transform->LocalRect());
    }
    for (GameObject* child : inObject.Children())
    {
        DrawNode(*child, inRenderer, alpha);
    }
    if (clips)
    {
        inRenderer.PopClip();
    }
    if (transform != nullptr)
    {
        inRenderer.PopTransform();
    }
}

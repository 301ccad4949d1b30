/*
 * Works out whether an object can be seen and, if not, why, without drawing. Of collects the chain
 * of parents, then walks it from the root down, multiplying the alpha and narrowing the visible
 * rectangle as the renderer does. Several reasons can hold at once, so a fixed order of tests
 * picks the one reported. Bounds come from the last layout, which must be up to date.
 */
#include "UIVisibility.h"

#include "Canvas.h"
#include "CanvasGroup.h"
#include "Graphic.h"
#include "RectMask.h"
#include "RectTransform.h"
#include "ScrollView.h"
#include "UILayout.h"

#include "engine/anim/AnimatedValues.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace
{
// The scroll view whose viewport is inObject, if any: the viewport is a child of the scroll view's object or
// the scroll view's object itself.
ScrollView* ScrollerOfViewport(const GameObject& inObject)
{
    for (const GameObject* owner : {&inObject, static_cast<const GameObject*>(inObject.Parent())})
    {
        // The root of a tree has no parent to look at.
        if (owner == nullptr)
        {
            continue;
        }
        auto* scroller = owner->GetComponent<ScrollView>();
        if (scroller != nullptr && scroller->IsActiveAndEnabled() && scroller->Viewport &&
            &scroller->Viewport->GetGameObject() == &inObject)
        {
            return scroller;
        }
    }
    return nullptr;
}

// The factors DrawNode applies at one object: a group at 0.5 with an animator at 0.5 gives 0.25.
float OwnAlpha(const GameObject& inObject)
{
    float alpha = 1.0f;
    if (const auto* group = inObject.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled())
    {
        alpha *= group->Alpha;
    }
    if (const AnimatedValues* animated = UILayout::AnimatedValuesOf(inObject))
    {
        alpha *= animated->Alpha;
    }
    return alpha;
}

// The graphic's colour alpha as drawn: the animator's tint replaces the colour, the state tint multiplies it.
float GraphicAlpha(const GameObject& inObject)
{
    const auto* graphic = inObject.GetComponent<Graphic>();
    // With no graphic in use there is no colour to fade, so only the inherited opacity counts.
    if (graphic == nullptr || !graphic->Enabled())
    {
        return 1.0f;
    }
    float alpha = graphic->GetColor().A;
    if (const AnimatedValues* animated = UILayout::AnimatedValuesOf(inObject); animated && animated->Tint)
    {
        alpha = animated->Tint->A;
    }
    return alpha * graphic->StateTint().A;
}
} // namespace

UIVisibility::Result UIVisibility::Of(const GameObject& inObject)
{
    Result result;
    std::vector<const GameObject*> chain;
    for (const GameObject* object = &inObject; object != nullptr; object = object->Parent())
    {
        chain.push_back(object);
    }
    // The chain holds at least the object itself, so back() is valid.
    const GameObject& root = *chain.back();
    const Canvas* canvas = root.GetComponent<Canvas>();
    const auto* transform = inObject.GetComponent<RectTransform>();
    // Without these there is nothing to measure, and the result goes back as it was constructed.
    if (!inObject.ActiveInHierarchy() || canvas == nullptr || transform == nullptr)
    {
        return result;
    }
    const Rect bounds = transform->CanvasBounds();
    Rect visible{0.0f, 0.0f, canvas->Size.x, canvas->Size.y};
    float alpha = GraphicAlpha(inObject);
    bool clipped = false;
    bool scrolledAway = false;
    // From the canvas down, as the renderer goes; a mask clips the object's descendants, not the object.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        const GameObject& object = **it;
        alpha *= OwnAlpha(object);
        const auto* mask = object.GetComponent<RectMask>();
        const auto* maskTransform = object.GetComponent<RectTransform>();
        // The object's own alpha is already counted above; only its own mask is passed over.
        if (&object == &inObject || mask == nullptr || !mask->Enabled() || maskTransform == nullptr)
        {
            continue;
        }
        const Rect maskBounds = maskTransform->CanvasBounds();
        ScrollView* scroller = ScrollerOfViewport(object);
        // Also recorded when the object is only partly cut off, so a shown object can carry a
        // scroller. Of nested scroll views, the innermost that cuts it wins, as the walk goes
        // down.
        if (scroller != nullptr && bounds.Intersect(maskBounds) != bounds)
        {
            result.Scroller = scroller;
        }
        if (bounds.Intersect(maskBounds).IsEmpty())
        {
            // Scrolling helps only if the viewport itself shows.
            if (scroller != nullptr && !maskBounds.Intersect(visible).IsEmpty())
            {
                scrolledAway = true;
            }
            else
            {
                clipped = true;
            }
        }
        // Narrowed after the test above, which needs the area left by the outer masks alone.
        visible = visible.Intersect(maskBounds);
    }
    // Transparency comes first, then clipping: where a plain mask also hides the object, scrolling
    // would not reveal it.
    if (alpha <= 0.0f)
    {
        result.State = eState::Transparent;
    }
    else if (clipped)
    {
        result.State = eState::Clipped;
    }
    else if (scrolledAway)
    {
        result.State = eState::ScrolledAway;
    }
    else if (bounds.Intersect(visible).IsEmpty())
    {
        result.State = eState::OffScreen;
    }
    else
    {
        result.State = eState::Shown;
        result.ShownPart = bounds.Intersect(visible);
    }
    return result;
}

const char* UIVisibility::Describe(eState inState)
{
    switch (inState)
    {
    case eState::Shown:
        return "shown";
    case eState::Inactive:
        return "inactive";
    case eState::Transparent:
        return "fully transparent";
    case eState::OffScreen:
        return "off the screen";
    case eState::Clipped:
        return "clipped away by a mask";
    case eState::ScrolledAway:
        return "scrolled out of its list";
    }
    // Reached only for a value outside the cases above. The returned strings are literals, so
    // callers never free them.
    return "";
}

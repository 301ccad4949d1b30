#include "ScrollReveal.h"

#include "RectTransform.h"
#include "ScrollView.h"
#include "UILayout.h"
#include "UIVisibility.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace
{
// Nested lists are rare; this bounds the passes over them.
constexpr int MAX_PASSES = 4;
constexpr float TOLERANCE = 0.5f;

// How far the content has to move down (negative: up), in canvas units, to show inBounds in inView.
float NeededMove(const Rect& inBounds, const Rect& inView)
{
    if (inBounds.Y < inView.Y - TOLERANCE || inBounds.H > inView.H)
    {
        return inView.Y - inBounds.Y;
    }
    if (inBounds.Bottom() > inView.Bottom() + TOLERANCE)
    {
        return inView.Bottom() - inBounds.Bottom();
    }
    return 0.0f;
}

bool Scroll(ScrollView& ioScroller, const Rect& inBounds)
{
    RectTransform* content = ioScroller.Content.Get();
    RectTransform* viewport = ioScroller.Viewport.Get();
    if (content == nullptr || viewport == nullptr || content->Size().y <= 0.0f)
    {
        return false;
    }
    const float move = NeededMove(inBounds, viewport->CanvasBounds());
    const float range = content->Size().y - viewport->Size().y;
    if (move == 0.0f || range <= 0.0f)
    {
        return false;
    }
    // Canvas units per unit of the content, for a scaled list.
    const float scale = content->CanvasBounds().H / content->Size().y;
    const float before = ioScroller.VerticalNormalizedPosition();
    const float after = std::clamp(before + move / scale / range, 0.0f, 1.0f);
    if (after == before)
    {
        return false;
    }
    ioScroller.SetVerticalNormalizedPosition(after);
    return true;
}
} // namespace

bool ScrollReveal::Reveal(GameObject& inObject)
{
    const auto* transform = inObject.GetComponent<RectTransform>();
    if (transform == nullptr)
    {
        return false;
    }
    bool moved = false;
    for (int pass = 0; pass < MAX_PASSES; ++pass)
    {
        ScrollView* scroller = UIVisibility::Of(inObject).Scroller;
        if (scroller == nullptr || !Scroll(*scroller, transform->CanvasBounds()))
        {
            break;
        }
        moved = true;
        UILayout::Apply(inObject.GetScene());
    }
    return moved;
}

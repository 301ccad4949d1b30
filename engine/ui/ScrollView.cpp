/*
 * Scrolls a content rectangle inside a viewport by changing its AnchoredPosition.y. Pointer events
 * and Update share one measure, the content's top in the viewport: 0 at the start of the list,
 * negative further down. Drags place the content directly while Update measures their speed; after
 * release Update springs the content back, clamps it, or lets the measured speed run on as a
 * fling. OutOfBounds decides between these, and MoveContentTo is where the position is written.
 */
#include "ScrollView.h"

#include "RectTransform.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace
{
// Below this speed, in logical units per second, a fling stops.
constexpr float STOP_SPEED = 1.0f;
// Overscroll closer than this to the bounds snaps onto them.
constexpr float SNAP_DISTANCE = 0.5f;

// Dragging past an end moves the content less and less the further it goes.
float RubberDelta(float inOverStretch, float inViewSize)
{
    if (inViewSize <= 0.0f)
    {
        return 0.0f;
    }
    // The result nears inViewSize but does not reach it: 400 past the end of a 400 high view gives
    // a stretch of 1.55 and about 142 of movement.
    const float stretch = std::abs(inOverStretch) * 0.55f / inViewSize + 1.0f;
    return (1.0f - 1.0f / stretch) * inViewSize * (inOverStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward inTarget.
float SmoothDamp(float inCurrent, float inTarget, float& ioVelocity, float inSmoothTime, float inDelta)
{
    const float smoothTime = std::max(0.0001f, inSmoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * inDelta;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = inCurrent - inTarget;
    const float temp = (ioVelocity + omega * change) * inDelta;
    ioVelocity = (ioVelocity - omega * temp) * decay;
    float output = inTarget + (change + temp) * decay;
    if ((inTarget - inCurrent > 0.0f) == (output > inTarget) || std::abs(output - inTarget) < SNAP_DISTANCE)
    {
        output = inTarget;
        ioVelocity = 0.0f;
    }
    return output;
}
} // namespace

float ScrollView::ViewHeight() const
{
    return Viewport ? Viewport->Size().y : 0.0f;
}

float ScrollView::ContentTop() const
{
    // Worked out from the current anchors, not the last layout, so a move shows up in the next
    // call within the same frame.
    return Content ? Content->RectInParent(Viewport ? Viewport->Size() : glm::vec2(0.0f)).Y : 0.0f;
}

float ScrollView::ContentHeight() const
{
    return Content ? Content->RectInParent(Viewport ? Viewport->Size() : glm::vec2(0.0f)).H : 0.0f;
}

float ScrollView::OutOfBounds(float inTop) const
{
    // Content shorter than the view is pinned to the top. With height 1000 and view 400, a top of
    // -700 leaves the bottom at 300, so the move is 100.
    const float height = ContentHeight();
    const float view = ViewHeight();
    if (height <= view || inTop > 0.0f)
    {
        return -inTop;
    }
    if (inTop + height < view)
    {
        return view - (inTop + height);
    }
    return 0.0f;
}

void ScrollView::MoveContentTo(float inTop)
{
    if (Content)
    {
        Content->AnchoredPosition.y += inTop - ContentTop();
    }
}

float ScrollView::VerticalNormalizedPosition() const
{
    // A range of 600 with the top at -150 gives 0.75.
    const float range = ContentHeight() - ViewHeight();
    return range <= 0.0f ? 1.0f : 1.0f + ContentTop() / range;
}

void ScrollView::SetVerticalNormalizedPosition(float inPosition)
{
    const float range = std::max(0.0f, ContentHeight() - ViewHeight());
    MoveContentTo(-(1.0f - inPosition) * range);
    _velocity = 0.0f;
    _springVelocity = 0.0f;
}

void ScrollView::OnBeginDrag(glm::vec2 inPosition)
{
    _dragging = true;
    _dragStartPointer = inPosition.y;
    _dragStartTop = ContentTop();
    _velocity = 0.0f;
    _springVelocity = 0.0f;
}

void ScrollView::OnDrag(glm::vec2 inPosition)
{
    if (!_dragging)
    {
        return;
    }
    // Measured from the drag's start, so the rubber resistance does not build up from event to
    // event.
    float top = _dragStartTop + (inPosition.y - _dragStartPointer);
    const float offset = OutOfBounds(top);
    top += offset;
    if (Elastic && offset != 0.0f)
    {
        top -= RubberDelta(offset, ViewHeight());
    }
    MoveContentTo(top);
}

// Leaves _velocity alone, since Update turns it into the fling.
void ScrollView::OnEndDrag(glm::vec2)
{
    _dragging = false;
}

void ScrollView::OnScroll(float inDelta)
{
    if (_dragging)
    {
        return;
    }
    float top = ContentTop() + inDelta * ScrollSensitivity;
    top += OutOfBounds(top);
    MoveContentTo(top);
    _velocity = 0.0f;
}

void ScrollView::Update()
{
    if (!Content || !Viewport)
    {
        return;
    }
    const float delta = UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    float top = ContentTop();
    if (!_dragging && delta > 0.0f)
    {
        const float offset = OutOfBounds(top);
        if (offset != 0.0f && Elastic)
        {
            top = SmoothDamp(top, top + offset, _springVelocity, Elasticity, delta);
            _velocity = 0.0f;
        }
        else if (offset != 0.0f)
        {
            top += offset;
            _velocity = 0.0f;
        }
        else if (Inertia && _velocity != 0.0f)
        {
            // Raising to delta makes the loss independent of frame rate: at 0.135, a speed of 1000
            // is 135 after one second however it is split into frames.
            _velocity *= std::pow(DecelerationRate, delta);
            if (std::abs(_velocity) < STOP_SPEED)
            {
                _velocity = 0.0f;
            }
            top += _velocity * delta;
            if (!Elastic)
            {
                const float over = OutOfBounds(top);
                top += over;
                _velocity = over != 0.0f ? 0.0f : _velocity;
            }
        }
        MoveContentTo(top);
    }
    // Without _hasPrevious, the first frame after enabling would measure speed from a stale
    // position.
    if (_dragging && Inertia && delta > 0.0f && _hasPrevious)
    {
        // The fling speed follows the drag smoothly, so one jerky frame does not throw the list.
        const float speed = (top - _previousTop) / delta;
        _velocity += (speed - _velocity) * std::min(1.0f, delta * 10.0f);
    }
    _previousTop = ContentTop();
    _hasPrevious = true;
}

void ScrollView::OnDisable()
{
    _dragging = false;
    _velocity = 0.0f;
    _springVelocity = 0.0f;
    _hasPrevious = false;
}

#pragma once

#include "PointerHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RectTransform;

// A vertical list that the player drags, flings or turns with the wheel. The content (a child of the
// viewport, usually a vertical layout group that fits its content) moves inside the viewport, which clips it
// with a rect mask. Dragging past an end stretches elastically and springs back; a fling slows down by
// DecelerationRate per second.
class ScrollView : public Component, public PointerHandler
{
public:
    Handle<RectTransform> Content;
    Handle<RectTransform> Viewport;
    bool Elastic = true;
    // Seconds the spring takes, roughly, to bring overscrolled content back.
    float Elasticity = 0.1f;
    bool Inertia = true;
    // The part of its speed a fling keeps after one second.
    float DecelerationRate = 0.135f;
    // Logical units per notch of the wheel.
    float ScrollSensitivity = 90.0f;
    // Flings keep going while the game is paused.
    bool UseUnscaledTime = true;

    // 1 shows the top of the content, 0 its bottom; 1 when the content fits the viewport.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float inPosition);
    float Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnBeginDrag(glm::vec2 inPosition) override;
    void OnDrag(glm::vec2 inPosition) override;
    void OnEndDrag(glm::vec2 inPosition) override;
    void OnScroll(float inDelta) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // How far the content's top lies below the viewport's top, and the content's and the viewport's heights.
    float ContentTop() const;
    float ContentHeight() const;
    float ViewHeight() const;
    // The move that brings the content back within bounds from a content top of inTop.
    float OutOfBounds(float inTop) const;
    void MoveContentTo(float inTop);

    bool _dragging = false;
    float _dragStartPointer = 0.0f;
    float _dragStartTop = 0.0f;
    float _velocity = 0.0f;
    float _previousTop = 0.0f;
    bool _hasPrevious = false;
    float _springVelocity = 0.0f;
};

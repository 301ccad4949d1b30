#pragma once

#include "UIGradientColor.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/UIGradient.h"

// Drives the gradient effect on its own object: each frame it either shows its colour pair exactly or, when
// animated, drifts the effect's colours toward the targets by a share that swings between 0 and
// _animateSpeed on game time (so the drift holds while the game is paused).
class UIGradientColorDisplay : public Component
{
public:
    // The pair shown; the targets become its colours.
    void SetNewColors(const UIGradientColor* inNewColors);
    // SetNewColors with the transparent pair.
    void SetTransparent();

    // Set up before the object is created (template code), as the editor would.
    void SetGradientColor(const UIGradientColor* inColors) { _gradientColor = inColors; }
    void SetTransparentColor(const UIGradientColor* inColors) { _transparentColor = inColors; }
    void SetAnimate(bool inAnimate) { _animate = inAnimate; }
    void SetAnimateSpeed(float inSpeed) { _animateSpeed = inSpeed; }

    const UIGradientColor* GradientColor() const { return _gradientColor; }
    const Color& TargetLeftColor() const { return _targetLeftColor; }
    const Color& TargetRightColor() const { return _targetRightColor; }

    // Rises from 0 to inLength and falls back over 2 x inLength.
    static float PingPong(double inTime, float inLength);

protected:
    void Awake() override;
    void Update() override;

private:
    const UIGradientColor* _gradientColor = nullptr;
    const UIGradientColor* _transparentColor = nullptr;
    bool _animate = false;
    float _animateSpeed = 0.1f;
    Handle<UIGradient> _uiGradient;
    Color _targetLeftColor;
    Color _targetRightColor;
};

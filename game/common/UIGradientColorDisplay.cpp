/*
 * Awake finds the gradient effect on the same object and copies the pair's colours into the
 * targets; SetNewColors later replaces pair and targets together. Update then writes to the
 * effect, from the targets when animated and straight from the pair otherwise.
 */
#include "UIGradientColorDisplay.h"

#include "DebugUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

void UIGradientColorDisplay::Awake()
{
    _uiGradient = GetGameObject().GetComponent<UIGradient>();
    DebugUtils::CheckAssign(_uiGradient, "_uiGradient");
    DebugUtils::CheckAssign(_gradientColor, "_gradientColor");
    if (_gradientColor != nullptr)
    {
        _targetLeftColor = _gradientColor->LeftColor();
        _targetRightColor = _gradientColor->RightColor();
    }
}

void UIGradientColorDisplay::SetNewColors(const UIGradientColor* inNewColors)
{
    if (inNewColors == nullptr)
    {
        // A null pair is reported, and the old pair and targets stay in use.
        DebugUtils::CheckAssign(inNewColors, "inNewColors");
        return;
    }
    _gradientColor = inNewColors;
    _targetLeftColor = inNewColors->LeftColor();
    _targetRightColor = inNewColors->RightColor();
}

void UIGradientColorDisplay::SetTransparent()
{
    SetNewColors(_transparentColor);
}

float UIGradientColorDisplay::PingPong(double inTime, float inLength)
{
    if (inLength <= 0.0f)
    {
        return 0.0f;
    }
    const double period = 2.0 * inLength;
    // With inLength 2 the period is 4: time 7 gives phase 3, and the result is 2 - |3 - 2| = 1.
    const double phase = inTime - std::floor(inTime / period) * period;
    return static_cast<float>(inLength - std::abs(phase - inLength));
}

void UIGradientColorDisplay::Update()
{
    if (!_uiGradient)
    {
        return;
    }
    if (_animate)
    {
        // _animateSpeed is the largest share of the remaining gap closed in one frame, not a rate
        // per second.
        const float share = PingPong(Time::TimeSinceStart(), _animateSpeed);
        _uiGradient->FirstColor = Color::Lerp(_uiGradient->FirstColor, _targetLeftColor, share);
        _uiGradient->SecondColor = Color::Lerp(_uiGradient->SecondColor, _targetRightColor, share);
    }
    else if (_gradientColor != nullptr)
    {
        _uiGradient->FirstColor = _gradientColor->LeftColor();
        _uiGradient->SecondColor = _gradientColor->RightColor();
    }
}

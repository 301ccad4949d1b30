/*
 * Draws a fraction as the horizontal scale of an image. SetProgress either writes the scale at
 * once or starts a routine that closes a share of the gap each frame; both take their target from
 * TargetScaleFor, which applies the inversion and the limits.
 */
#include "ProgressBar.h"

#include "game/common/DebugUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

void ProgressBar::Awake()
{
    // An image set beforehand wins over the one on the object itself.
    if (!_image)
    {
        _image = GetGameObject().GetComponent<Image>();
    }
    DebugUtils::CheckAssign(_image, "_image");
}

void ProgressBar::Invert()
{
    _inverse = !_inverse;
}

float ProgressBar::StepShare() const
{
    // A share above 1 would overshoot the target, and a negative one would move away from it.
    return std::clamp(Time::FIXED_DELTA_TIME * _smoothSpeed, 0.0f, 1.0f);
}

float ProgressBar::TargetScaleFor(float inPercentage) const
{
    // A bar wider than its track, or mirrored past its start, shows nothing true; NaN shows empty.
    const float scale = _inverse ? 1.0f - inPercentage : inPercentage;
    // std::clamp would let NaN through, so it is tested first. Inverted, 0.3 gives 0.7.
    return std::isnan(scale) ? 0.0f : std::clamp(scale, 0.0f, 1.0f);
}

void ProgressBar::SetProgress(float inPercentage)
{
    if (!_image)
    {
        return;
    }
    if (_smoothLerp)
    {
        // Two easings at once would pull the same scale toward different targets.
        StopAllRoutines();
        StartRoutine(LerpProgress(inPercentage));
        return;
    }
    _targetImageScale = {TargetScaleFor(inPercentage), 1.0f, 1.0f};
    _image->GetGameObject().LocalScale = _targetImageScale;
}

void ProgressBar::OnProgressBarFinishedLerping()
{
    if (_image)
    {
        _image->GetGameObject().LocalScale = _targetImageScale;
    }
}

Routine ProgressBar::LerpProgress(float inPercentage)
{
    while (_image)
    {
        // Read each step, so an Invert during the easing turns it round.
        const float target = TargetScaleFor(inPercentage);
        glm::vec3& scale = _image->GetGameObject().LocalScale;
        // Each step leaves part of the gap, so without a threshold the easing would go on long
        // after the movement can be seen.
        if (std::abs(scale.x - target) <= FINISH_THRESHOLD)
        {
            OnProgressBarFinishedLerping();
            co_return;
        }
        _targetImageScale.x = target;
        // With a share of 0.25, a scale going from 1 to 0 passes 0.75, then 0.5625.
        scale += (_targetImageScale - scale) * StepShare();
        _value = std::isnan(inPercentage) ? 0.0f : std::clamp(inPercentage, 0.0f, 1.0f);
        co_await NextFrame{};
    }
}

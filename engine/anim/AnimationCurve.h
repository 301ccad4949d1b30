#pragma once

#include <string>
#include <vector>

// How a curve moves between two keyframes.
enum class eEasing
{
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    // Holds the earlier key's value until the next key.
    Constant
};

struct Keyframe
{
    float Time = 0.0f;
    float Value = 0.0f;
};

// One animated number over time: keyframes in time order with one easing for every segment. Before the first
// key it holds the first value, after the last key the last value.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> inKeys, eEasing inEasing = eEasing::Linear);

    // A move from one value to another over inSeconds.
    static AnimationCurve Ramp(float inFrom, float inTo, float inSeconds, eEasing inEasing = eEasing::Linear);
    static AnimationCurve Hold(float inValue);

    float Evaluate(float inTime) const;
    // Time of the last key; 0 for an empty or single-key curve.
    float Duration() const;
    bool Empty() const { return _keys.empty(); }
    const std::vector<Keyframe>& Keys() const { return _keys; }

    // Eases a fraction 0..1 of a segment.
    static float Ease(eEasing inEasing, float inFraction);
    // The easing named in data ("Linear", "EaseIn", "EaseOut", "EaseInOut", "Constant"); false when unknown.
    static bool ParseEasing(const std::string& inName, eEasing& outEasing);

private:
    std::vector<Keyframe> _keys;
    eEasing _easing = eEasing::Linear;
};

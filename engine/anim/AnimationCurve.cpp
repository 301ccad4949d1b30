/*
 * Evaluates a value over time from keys sorted by time. The constructor sorts once, and Evaluate
 * relies on that order to find the two keys around a time by binary search, then blends their
 * values with the curve's easing. The easing runs anew between each pair of keys, not once over
 * the whole curve. Outside the keys the nearest end value holds.
 */
#include "AnimationCurve.h"

#include <algorithm>
#include <utility>

AnimationCurve::AnimationCurve(std::vector<Keyframe> inKeys, eEasing inEasing)
    : _keys(std::move(inKeys)), _easing(inEasing)
{
    // Stable, so keys at the same time keep their given order and can form a jump: with (1, 0)
    // then (1, 5) between other keys, the curve reaches 0 and is 5 from time 1 on.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& inA, const Keyframe& inB) { return inA.Time < inB.Time; });
}

AnimationCurve AnimationCurve::Ramp(float inFrom, float inTo, float inSeconds, eEasing inEasing)
{
    // With 0 seconds both keys lie at time 0: Evaluate gives inFrom up to 0 and inTo after it.
    return AnimationCurve({{0.0f, inFrom}, {std::max(0.0f, inSeconds), inTo}}, inEasing);
}

AnimationCurve AnimationCurve::Hold(float inValue)
{
    return AnimationCurve({{0.0f, inValue}});
}

float AnimationCurve::Evaluate(float inTime) const
{
    if (_keys.empty())
    {
        return 0.0f;
    }
    // The two end checks guarantee that the search below finds a key with another one before it.
    if (inTime <= _keys.front().Time)
    {
        return _keys.front().Value;
    }
    if (inTime >= _keys.back().Time)
    {
        return _keys.back().Value;
    }
    // The first key later than inTime ends the segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), inTime,
                                       [](float inT, const Keyframe& inKey) { return inT < inKey.Time; });
    const Keyframe& to = *next;
    const Keyframe& from = *std::prev(next);
    const float span = to.Time - from.Time;
    // With keys (1, 10) and (3, 20), time 1.5 gives the fraction 0.25; EaseIn makes it 0.0625 and
    // the value 10.625.
    const float fraction = span > 0.0f ? (inTime - from.Time) / span : 1.0f;
    return from.Value + (to.Value - from.Value) * Ease(_easing, fraction);
}

float AnimationCurve::Duration() const
{
    return _keys.empty() ? 0.0f : _keys.back().Time;
}

float AnimationCurve::Ease(eEasing inEasing, float inFraction)
{
    const float t = std::clamp(inFraction, 0.0f, 1.0f);
    switch (inEasing)
    {
    case eEasing::Linear:
        return t;
    case eEasing::EaseIn:
        return t * t;
    case eEasing::EaseOut:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case eEasing::EaseInOut:
        return t * t * (3.0f - 2.0f * t);
    case eEasing::Constant:
        // Holds the segment's first value until the next key's time.
        return t < 1.0f ? 0.0f : 1.0f;
    }
    return t;
}

bool AnimationCurve::ParseEasing(const std::string& inName, eEasing& outEasing)
{
    static const std::pair<const char*, eEasing> NAMES[] = {{"Linear", eEasing::Linear},
                                                            {"EaseIn", eEasing::EaseIn},
                                                            {"EaseOut", eEasing::EaseOut},
                                                            {"EaseInOut", eEasing::EaseInOut},
                                                            {"Constant", eEasing::Constant}};
    for (const auto& [name, easing] : NAMES)
    {
        if (inName == name)
        {
            outEasing = easing;
            return true;
        }
    }
    // outEasing keeps its value when the name is unknown.
    return false;
}

/*
 * Gathers curves into tracks and turns a time since the clip's start into one set of animated
 * values. Sample first brings the time into the clip's length, by wrapping or by holding the end,
 * then evaluates each track's curve at that one time and writes the result into its channel. The
 * length comes from the tracks unless it was set. Sampling changes nothing in the clip, so one
 * clip can be sampled at times in any order.
 */
#include "AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

AnimationClip& AnimationClip::Add(eAnimatedProperty inProperty, AnimationCurve inCurve)
{
    _tracks.push_back({inProperty, std::move(inCurve)});
    return *this;
}

AnimationClip& AnimationClip::SetLength(float inSeconds)
{
    // A negative length is the mark for "take it from the tracks", so negative input becomes 0
    // here, which is a real length: the clip then stays at time 0.
    _length = std::max(0.0f, inSeconds);
    return *this;
}

AnimationClip& AnimationClip::SetLoop(bool inLoop)
{
    _loop = inLoop;
    return *this;
}

float AnimationClip::Length() const
{
    if (_length >= 0.0f)
    {
        return _length;
    }
    float length = 0.0f;
    for (const AnimationTrack& track : _tracks)
    {
        length = std::max(length, track.Curve.Duration());
    }
    return length;
}

AnimatedValues AnimationClip::Sample(float inTime) const
{
    const float length = Length();
    float time = std::max(0.0f, inTime);
    // The length test keeps fmod from dividing by zero, which would give NaN. With a length of 2,
    // time 5 becomes 1 and time 2 becomes 0, so a loop shows its start, not its end, at the seam.
    if (_loop && length > 0.0f)
    {
        time = std::fmod(time, length);
    }
    else
    {
        // A set length shorter than the curves also cuts them: keys after it are not reached.
        time = std::min(time, length);
    }

    AnimatedValues values;
    // Tracks apply in the order they were added and a later one overwrites. Scale followed by
    // ScaleX changes one axis of a uniform scale; the other way round, ScaleX is lost.
    for (const AnimationTrack& track : _tracks)
    {
        const float value = track.Curve.Evaluate(time);
        switch (track.Property)
        {
        case eAnimatedProperty::Alpha:
            values.Alpha = value;
            break;
        case eAnimatedProperty::Scale:
            values.Scale = {value, value};
            break;
        case eAnimatedProperty::ScaleX:
            values.Scale.x = value;
            break;
        case eAnimatedProperty::ScaleY:
            values.Scale.y = value;
            break;
        case eAnimatedProperty::OffsetX:
            values.PositionOffset.x = value;
            break;
        case eAnimatedProperty::OffsetY:
            values.PositionOffset.y = value;
            break;
        case eAnimatedProperty::RotationY:
            values.RotationY = value;
            break;
        case eAnimatedProperty::TintR:
            // Starts a tint only if no earlier track has, so the tint tracks build up one colour
            // instead of resetting each other's channels.
            values.Tint = values.Tint.value_or(Color{});
            values.Tint->R = value;
            break;
        case eAnimatedProperty::TintG:
            values.Tint = values.Tint.value_or(Color{});
            values.Tint->G = value;
            break;
        case eAnimatedProperty::TintB:
            values.Tint = values.Tint.value_or(Color{});
            values.Tint->B = value;
            break;
        case eAnimatedProperty::TintA:
            values.Tint = values.Tint.value_or(Color{});
            values.Tint->A = value;
            break;
        }
    }
    return values;
}

// The match is exact, including case. An unknown name leaves outProperty as it was.
bool AnimationClip::ParseProperty(const std::string& inName, eAnimatedProperty& outProperty)
{
    static const std::pair<const char*, eAnimatedProperty> NAMES[] = {
        {"Alpha", eAnimatedProperty::Alpha},         {"Scale", eAnimatedProperty::Scale},
        {"ScaleX", eAnimatedProperty::ScaleX},       {"ScaleY", eAnimatedProperty::ScaleY},
        {"OffsetX", eAnimatedProperty::OffsetX},     {"OffsetY", eAnimatedProperty::OffsetY},
        {"RotationY", eAnimatedProperty::RotationY}, {"TintR", eAnimatedProperty::TintR},
        {"TintG", eAnimatedProperty::TintG},         {"TintB", eAnimatedProperty::TintB},
        {"TintA", eAnimatedProperty::TintA}};
    for (const auto& [name, property] : NAMES)
    {
        if (inName == name)
        {
            outProperty = property;
            return true;
        }
    }
    return false;
}

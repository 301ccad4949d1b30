#pragma once

#include "AnimatedValues.h"
#include "AnimationCurve.h"

#include <string>
#include <vector>

// The channels of AnimatedValues a track can drive. Scale drives both scale axes; the tint channels default
// to 1 when a clip animates only some of them.
enum class eAnimatedProperty
{
    Alpha,
    Scale,
    ScaleX,
    ScaleY,
    OffsetX,
    OffsetY,
    RotationY,
    TintR,
    TintG,
    TintB,
    TintA
};

struct AnimationTrack
{
    eAnimatedProperty Property = eAnimatedProperty::Alpha;
    AnimationCurve Curve;
};

// A timeline of tracks. Channels the clip does not animate keep their resting values (full alpha, unit scale,
// no offset, no turn, no tint), so a state shows exactly what its clip says whatever played before.
class AnimationClip
{
public:
    AnimationClip() = default;
    explicit AnimationClip(bool inLoop) : _loop(inLoop) {}

    AnimationClip& Add(eAnimatedProperty inProperty, AnimationCurve inCurve);
    // Overrides the length taken from the last key of the tracks (a looping clip may rest after its keys).
    AnimationClip& SetLength(float inSeconds);
    AnimationClip& SetLoop(bool inLoop);

    float Length() const;
    bool Loop() const { return _loop; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }

    // The values at inTime seconds after the clip started; a looping clip wraps, another holds its end.
    AnimatedValues Sample(float inTime) const;

    // The property named in data, as the enumerator is spelt; false when unknown.
    static bool ParseProperty(const std::string& inName, eAnimatedProperty& outProperty);

private:
    std::vector<AnimationTrack> _tracks;
    float _length = -1.0f;
    bool _loop = false;
};

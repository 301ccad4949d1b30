/*
 * Builds a controller from data fields: tracks become clips, clips become states, and links
 * between states are checked once all of them exist. The new controller is filled as a local
 * object and replaces the asset's pointer as the last step.
 */
#include "AnimatorControllerAsset.h"

#include "engine/core/AssetFields.h"

#include <string>
#include <vector>

namespace
{
// Reads one property's curve; keys [[0, 180], [0.35, 0]] become 180 at 0 s and 0 at 0.35 s, in the
// order of the data.
AnimationTrack LoadTrack(const AssetFields& inFields)
{
    AnimationTrack track;
    if (!AnimationClip::ParseProperty(inFields.Get<std::string>("Property"), track.Property))
    {
        inFields.Fail("Property", "not an animated property");
    }
    eEasing easing = eEasing::Linear;
    if (!AnimationCurve::ParseEasing(inFields.GetOr<std::string>("Easing", "Linear"), easing))
    {
        inFields.Fail("Easing", "not an easing");
    }
    std::vector<Keyframe> keys;
    for (const std::vector<float>& pair : inFields.Get<std::vector<std::vector<float>>>("Keys"))
    {
        // The two reads below need both numbers, so this code counts on Fail not returning.
        if (pair.size() != 2)
        {
            inFields.Fail("Keys", "each key must be [time, value]");
        }
        keys.push_back({pair[0], pair[1]});
    }
    if (keys.empty())
    {
        inFields.Fail("Keys", "empty");
    }
    track.Curve = AnimationCurve(std::move(keys), easing);
    return track;
}
} // namespace

void AnimatorControllerAsset::Load(const AssetFields& inFields)
{
    auto controller = std::make_shared<AnimatorController>();
    for (const AssetFields& stateFields : inFields.GetObjects("States"))
    {
        AnimationClip clip(stateFields.GetOr<bool>("Loop", false));
        for (const AssetFields& trackFields : stateFields.GetObjects("Tracks"))
        {
            AnimationTrack track = LoadTrack(trackFields);
            clip.Add(track.Property, std::move(track.Curve));
        }
        // Without the field the clip keeps the length its tracks gave it.
        if (stateFields.Has("Length"))
        {
            clip.SetLength(stateFields.Get<float>("Length"));
        }
        // The reference is used only before the next AddState, which could move the states. A
        // repeated name replaces the earlier clip, and the two lines below overwrite its successor
        // and blend time too.
        AnimationState& state = controller->AddState(stateFields.Get<std::string>("Name"), std::move(clip));
        state.Next = stateFields.GetOr<std::string>("Next", "");
        state.NextBlendSeconds = stateFields.GetOr<float>("NextBlend", 0.0f);
    }
    // Runs after all states are added, since a state may name a successor that comes later in the
    // data.
    for (const AnimationState& state : controller->States())
    {
        if (!state.Next.empty() && controller->Find(state.Next) == nullptr)
        {
            inFields.Fail("States",
                          "state '" + state.Name + "' names an unknown next state '" + state.Next + "'");
        }
    }
    if (inFields.Has("DefaultState"))
    {
        const std::string defaultState = inFields.Get<std::string>("DefaultState");
        // SetDefaultState accepts any name, so an unknown one has to be caught here.
        if (controller->Find(defaultState) == nullptr)
        {
            inFields.Fail("DefaultState", "no state named '" + defaultState + "'");
        }
        controller->SetDefaultState(defaultState, inFields.GetOr<float>("DefaultTime", 0.0f));
    }
    // Animators that hold the former controller keep it alive through their own shared pointers.
    _controller = std::move(controller);
}

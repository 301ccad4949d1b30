#pragma once

#include "AnimatorController.h"

#include "engine/core/Asset.h"

#include <memory>

// A state machine defined in data (assets/*.json), for example:
//   { "AnimatorController": [ { "id": "Card", "DefaultState": "Show", "DefaultTime": 1,
//       "States": [ { "Name": "Show", "Loop": false, "Next": "", "NextBlend": 0,
//         "Tracks": [ { "Property": "RotationY", "Easing": "EaseInOut", "Keys": [[0, 180], [0.35, 0]] } ] } ]
//         } ] }
// "Length" (seconds) is optional and defaults to the last key; "Easing" defaults to "Linear". Register the
// type with AssetStore::RegisterType<AnimatorControllerAsset>() before the asset folder is loaded.
class AnimatorControllerAsset : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "AnimatorController";

    void Load(const AssetFields& inFields) override;
    // Shared so that animators may hold it past a reload of the store.
    std::shared_ptr<const AnimatorController> Controller() const { return _controller; }

private:
    std::shared_ptr<const AnimatorController> _controller;
};

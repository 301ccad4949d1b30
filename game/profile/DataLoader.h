#pragma once

#include "engine/core/Component.h"

// Loads the progress and then the profile once per process, before anything else reads them. It runs in the
// creation step of the splash scene, so every component of that scene sees the loaded profile when it first
// becomes active.
class DataLoader : public Component
{
public:
    // Process-wide: set once the stores have been loaded.
    static inline bool Loaded = false;

    // The creation step: loads unless a loader of this process already has.
    static void LoadOnce();
    // The progress (GameData) first, then the profile (PlayerData), also when the progress fails to load;
    // that failure is then passed on.
    static void Load();

    // For scene-bound events.
    void SetFirstStart(bool inShown);

protected:
    void Awake() override { LoadOnce(); }
};

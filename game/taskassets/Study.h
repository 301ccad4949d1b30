#pragma once

#include "engine/core/Asset.h"

// What one study fixes for every participant: which study and version each record belongs to, and whether the
// participant may change the research settings. The asset's id is the study's id. A field it does not know
// stops loading, so that no protocol is applied in part.
class Study : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "Study";

    // Raised whenever the protocol of the study changes, so that records of two versions can be told apart.
    int Version = 1;
    // In a locked study the settings panel shows the research settings read only and hides the cheats switch.
    bool SettingsLocked = true;

    void Load(const AssetFields& inFields) override;

    // The study in force: the last one loaded (a study file named at start loads after the asset folder);
    // none when no study is loaded.
    static const Study* Current();
};

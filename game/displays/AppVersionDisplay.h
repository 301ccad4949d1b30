#pragma once

#include "game/localization/TextDisplay.h"

// The app's version ("v0.1.0", from the build) or the engine's with the Android API level ("u2.26.5/28"; 0
// off Android or where the level cannot be read), written when first active.
class AppVersionDisplay : public TextDisplay
{
public:
    enum class eVersion
    {
        Application = 0,
        Engine = 1
    };

    // Set up before the object is created (template code), as the editor would.
    void SetVersion(eVersion inVersion) { _version = inVersion; }

protected:
    void Start() override;

private:
    eVersion _version = eVersion::Application;
};

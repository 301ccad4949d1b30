#pragma once

#include "engine/core/Component.h"

// Draws the game at a share of the screen's resolution, to spare slow phones: with 0.5 a 1080 x 2160 screen
// is drawn at 540 x 1080, full screen. A share above 1 is reported and still used; one of 0 or less would ask
// for no pixels at all, so it is reported and the resolution stays as it is.
class ResolutionScaler : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetResolutionScaling(float inScaling) { _resolutionScaling = inScaling; }

    int OriginalScreenWidth() const { return _originalScreenWidth; }
    int OriginalScreenHeight() const { return _originalScreenHeight; }

protected:
    void Awake() override;
    void Start() override;

private:
    float _resolutionScaling = 1.0f;
    int _originalScreenWidth = 0;
    int _originalScreenHeight = 0;
};

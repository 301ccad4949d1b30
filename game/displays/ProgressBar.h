#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <glm/vec3.hpp>

// A horizontal bar whose fill is the horizontal scale of its image: set at once, or eased toward the target
// by a fixed share of the remaining distance each frame (also while the game is paused). The drawn fill stays
// inside its track: targets are held to 0..1, while Value keeps the last requested fraction.
class ProgressBar : public Component
{
public:
    // Toggles showing 1 - p instead of p; the bar is redrawn by the next SetProgress.
    virtual void Invert();
    virtual void SetProgress(float inPercentage);
    void ResetProgress() { SetProgress(0.0f); }

    float Value() const { return _value; }
    Handle<Image> GetImage() const { return _image; }
    bool IsInverse() const { return _inverse; }
    const glm::vec3& TargetImageScale() const { return _targetImageScale; }

    // Set up before the object is created (template code), as the editor would.
    void SetImage(Handle<Image> inImage) { _image = inImage; }
    void SetInverse(bool inInverse) { _inverse = inInverse; }
    void SetSmoothLerp(bool inSmoothLerp) { _smoothLerp = inSmoothLerp; }
    void SetSmoothSpeed(float inSmoothSpeed) { _smoothSpeed = inSmoothSpeed; }

    // Share of the remaining distance that one easing step covers.
    float StepShare() const;

protected:
    void Awake() override;

    // Runs when an easing ends: brings the image exactly onto the target scale.
    virtual void OnProgressBarFinishedLerping();

    // The horizontal scale that shows inPercentage.
    float TargetScaleFor(float inPercentage) const;

    // Within this distance of its target an easing ends.
    static constexpr float FINISH_THRESHOLD = 0.005f;

    float _value = 1.0f;
    bool _inverse = false;
    Handle<Image> _image;
    bool _smoothLerp = true;
    float _smoothSpeed = 1.0f;
    glm::vec3 _targetImageScale{1.0f, 1.0f, 1.0f};

private:
    Routine LerpProgress(float inPercentage);
};

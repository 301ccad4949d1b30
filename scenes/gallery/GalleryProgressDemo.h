#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"

class ProgressBar;
class ProgressBarCircular;

// One value shown on the gallery's linear bar (eased), its ring and the ring's figure; Less and More move it
// by a quarter within 0 to 1. The first showing is set at once.
class GalleryProgressDemo : public Component
{
public:
    static constexpr float STEP = 0.25f;

    Handle<ProgressBar> Bar;
    Handle<ProgressBarCircular> Ring;
    Handle<TextLabel> Figure;

    float Value() const { return _value; }
    void Less();
    void More();

protected:
    void Start() override;

private:
    void Show(float inValue);

    float _value = 0.5f;
};

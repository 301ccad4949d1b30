#pragma once

#include "ProgressBar.h"

// A radial bar: the fill amount of a radially filled image, set at once. Each time it is set to 0 or less it
// turns its direction round, so a repeating timer that drains it fills it the other way on the next cycle.
class ProgressBarCircular : public ProgressBar
{
public:
    // Toggles the inverse and reverses the image's sweep (clockwise and back).
    void Invert() override;
    void SetProgress(float inPercentage) override;
};

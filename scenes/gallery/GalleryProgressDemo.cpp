/*
 * Keeps one value and shows it on two indicators and a label. Start, Less and More all go through
 * Show, the only place that sets the value, so the three displays agree.
 */
#include "GalleryProgressDemo.h"

#include "game/displays/ProgressBar.h"
#include "game/displays/ProgressBarCircular.h"

#include <algorithm>
#include <cmath>
#include <string>

void GalleryProgressDemo::Start()
{
    if (ProgressBar* bar = Bar.Get())
    {
        bar->SetSmoothLerp(false);
        Show(_value);
        bar->SetSmoothLerp(true);
    }
}

void GalleryProgressDemo::Less()
{
    Show(std::max(0.0f, _value - STEP));
}

void GalleryProgressDemo::More()
{
    // From 0.5 two taps reach 1; a third leaves it there. Quarters are exact in a float, so
    // repeated steps do not drift.
    Show(std::min(1.0f, _value + STEP));
}

void GalleryProgressDemo::Show(float inValue)
{
    _value = inValue;
    if (ProgressBar* bar = Bar.Get())
    {
        bar->SetProgress(inValue);
    }
    if (ProgressBarCircular* ring = Ring.Get())
    {
        ring->SetProgress(inValue);
    }
    if (TextLabel* figure = Figure.Get())
    {
        figure->SetText(std::to_string(static_cast<int>(std::lround(inValue * 100.0f))) + " %");
    }
}

/*
 * Sets the fill amount of an image directly, without easing, and turns round on reaching 0.
 */
#include "ProgressBarCircular.h"

void ProgressBarCircular::Invert()
{
    ProgressBar::Invert();
    if (_image)
    {
        _image->Fill.Clockwise = !_image->Fill.Clockwise;
    }
}

void ProgressBarCircular::SetProgress(float inPercentage)
{
    if (!_image)
    {
        return;
    }
    _image->SetFillAmount(_inverse ? 1.0f - inPercentage : inPercentage);
    // Inverted only after drawing: 0 draws 0, and a following 0.75 then draws 0.25.
    if (inPercentage <= 0.0f)
    {
        Invert();
    }
}

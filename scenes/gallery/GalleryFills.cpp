/*
 * Turns the time since the start into two fill amounts and writes them to images and labels,
 * keeping no state between frames.
 */
#include "GalleryFills.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{
constexpr float BAR_LOW = 0.2f;
} // namespace

float GalleryFills::BarAmount(double inTime)
{
    // The cosine gives a wave from 0 to 1: at 0 s the bar is at 0.2, at 2 s at 0.6, at 4 s full,
    // at 8 s back at 0.2.
    const double wave = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * inTime / BAR_PERIOD_SECONDS);
    return BAR_LOW + (1.0f - BAR_LOW) * static_cast<float>(wave);
}

float GalleryFills::RingAmount(double inTime)
{
    // At 7.5 s the remainder is 1.5 s, so 0.75 of the ring is left.
    const double elapsed = std::fmod(inTime, static_cast<double>(COUNTDOWN_SECONDS));
    return 1.0f - static_cast<float>(elapsed) / COUNTDOWN_SECONDS;
}

void GalleryFills::Update()
{
    const double now = Time::TimeSinceStart();
    const float bar = BarAmount(now);
    const float ring = RingAmount(now);
    if (Bar)
    {
        Bar->SetFillAmount(bar);
    }
    if (BarFigure)
    {
        BarFigure->SetText(std::to_string(static_cast<int>(std::lround(bar * 100.0f))) + "%");
    }
    if (Ring)
    {
        Ring->SetFillAmount(ring);
    }
    if (RingFigure)
    {
        // Rounded up, so 4.5 seconds left read "5 s".
        RingFigure->SetText(std::to_string(static_cast<int>(std::ceil(ring * COUNTDOWN_SECONDS))) + " s");
    }
}

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Image;
class TextLabel;

// Keeps the gallery's fills moving on game time: an experience bar that fills and empties, and a radial
// countdown that sweeps once every COUNTDOWN_SECONDS, each with its figure in a label.
class GalleryFills : public Component
{
public:
    static constexpr float COUNTDOWN_SECONDS = 6.0f;
    static constexpr float BAR_PERIOD_SECONDS = 8.0f;

    Handle<Image> Bar;
    Handle<TextLabel> BarFigure;
    Handle<Image> Ring;
    Handle<TextLabel> RingFigure;

    // The bar's fill at a time: from a fifth to full and back over BAR_PERIOD_SECONDS.
    static float BarAmount(double inTime);
    // The countdown's share left at a time.
    static float RingAmount(double inTime);

protected:
    void Update() override;
};

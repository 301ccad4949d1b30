#pragma once

#include "engine/render/Color.h"

// The look of a picked or an unpicked answer option, set where the option template is made.
struct OptionSelection
{
    Color BackgroundColor;
    // Carried with the look; the highlighter does not apply it.
    Color TextColor;
    // The label's font: the bold or the regular face.
    bool BoldFont = false;
};

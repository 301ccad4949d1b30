/*
 * Applies one fraction to a bar's colour and label separately: the colour holds it to 0..1 while
 * the text does not, so 1.2 gives the full colour and shows 120.
 */
#include "GraphBar.h"

#include "game/common/DebugUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

void GraphBar::Awake()
{
    DebugUtils::CheckAssign(_image, "_image");
    DebugUtils::CheckAssign(_text, "_text");
}

void GraphBar::UpdateColors(float inPercentage)
{
    if (_image)
    {
        _image->SetColor(Color::Lerp(_emptyColor, _fullColor, std::clamp(inPercentage, 0.0f, 1.0f)));
    }
}

void GraphBar::UpdatePercentage(float inPercentage)
{
    if (_text)
    {
        _text->SetText(PercentageText(inPercentage));
    }
}

std::string GraphBar::PercentageText(float inPercentage)
{
    // Single precision, as the value is stored, so 0.7 shows 70 and not 69.
    const float percentage = std::trunc(inPercentage * 100.0f);
    if (!std::isfinite(percentage))
    {
        return "0";
    }
    // 2147483520 is the largest float that fits an int; INT_MAX would round up to 2147483648 as a
    // float, and casting that is undefined.
    const float bounded = std::clamp(percentage, static_cast<float>(INT_MIN), 2147483520.0f);
    return std::to_string(static_cast<int>(bounded));
}

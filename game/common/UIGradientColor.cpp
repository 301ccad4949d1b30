/*
 * Reads the two colours, each with a default Color as its fallback.
 */
#include "UIGradientColor.h"

#include "ColorField.h"

void UIGradientColor::Load(const AssetFields& inFields)
{
    _leftColor = ReadColorField(inFields, "LeftColor", Color{});
    _rightColor = ReadColorField(inFields, "RightColor", Color{});
}

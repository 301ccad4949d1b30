#include "UIGradientColor.h"

#include "engine/core/AssetFields.h"

#include <string>
#include <vector>

namespace
{
Color ReadColor(const AssetFields& inFields, const std::string& inField)
{
    if (!inFields.Has(inField))
    {
        return Color{};
    }
    const std::vector<float> channels = inFields.Get<std::vector<float>>(inField);
    if (channels.size() != 3 && channels.size() != 4)
    {
        inFields.Fail(inField, "a colour is [red, green, blue] or [red, green, blue, alpha]");
    }
    return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}
} // namespace

void UIGradientColor::Load(const AssetFields& inFields)
{
    _leftColor = ReadColor(inFields, "LeftColor");
    _rightColor = ReadColor(inFields, "RightColor");
}

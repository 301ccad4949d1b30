#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Color.h"

// A pair of colours for a two-colour gradient, made in data:
//   { "UIGradientColor": [ { "id": "Sunset", "LeftColor": [1, 0.5, 0.2, 1], "RightColor": [0.9, 0.2, 0.4] } ]
//   }
// A colour is [red, green, blue] or [red, green, blue, alpha] in 0..1; a missing one is opaque white.
class UIGradientColor : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "UIGradientColor";

    UIGradientColor() = default;
    UIGradientColor(const Color& inLeft, const Color& inRight) : _leftColor(inLeft), _rightColor(inRight) {}

    const Color& LeftColor() const { return _leftColor; }
    const Color& RightColor() const { return _rightColor; }

    void Load(const AssetFields& inFields) override;

private:
    Color _leftColor;
    Color _rightColor;
};

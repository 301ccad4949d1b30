#pragma once

#include "UIGradientColor.h"

#include "engine/core/Asset.h"

#include <vector>

// A set of colour pairs to pick from at random, made in data by the ids of its pairs:
//   { "UIGradientColorContainer": [ { "id": "LevelButtons", "UIGradientColors": ["Sunset", "Sea"] } ] }
// An empty set cannot be picked from, so loading refuses it.
class UIGradientColorContainer : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "UIGradientColorContainer";

    const std::vector<UIGradientColor*>& UIGradientColors() const { return _uiGradientColors; }

    // A pair at a uniformly random index; nullptr, logged, for a set made empty in code.
    const UIGradientColor* GetRandomGradientColor() const;

    void Load(const AssetFields& inFields) override;

private:
    std::vector<UIGradientColor*> _uiGradientColors;
};

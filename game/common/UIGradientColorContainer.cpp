/*
 * Loads a set of references to colour pairs and hands out one of them at random.
 */
#include "UIGradientColorContainer.h"

#include "engine/core/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

const UIGradientColor* UIGradientColorContainer::GetRandomGradientColor() const
{
    if (_uiGradientColors.empty())
    {
        Log::Error("UIGradientColorContainer " + Id() + " has no colours to pick from");
        return nullptr;
    }
    // Counts on Range leaving out its upper bound: three pairs need an index of 0, 1 or 2.
    return _uiGradientColors[static_cast<size_t>(
        Random::Range(0, static_cast<int>(_uiGradientColors.size())))];
}

void UIGradientColorContainer::Load(const AssetFields& inFields)
{
    // Read as plain ids first, so an empty list is reported before references are looked up.
    if (inFields.Get<std::vector<std::string>>("UIGradientColors").empty())
    {
        inFields.Fail("UIGradientColors", "empty");
    }
    inFields.GetReferences("UIGradientColors", _uiGradientColors);
}

#include "OptionGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void OptionGrid::Update()
{
    Arrange();
}

void OptionGrid::Arrange()
{
    RectTransform* own = GetGameObject().GetComponent<RectTransform>();
    if (own == nullptr)
    {
        return;
    }
    const int columns = std::max(Columns, 1);
    const float share = 1.0f / static_cast<float>(columns);
    // Every chip gives up the same width to the outer padding and the gaps, so the columns stay equal.
    const float widthLoss = (2.0f * Padding + Spacing * static_cast<float>(columns - 1)) * share;
    int index = 0;
    for (GameObject* child : GetGameObject().Children())
    {
        RectTransform* chip = child->GetComponent<RectTransform>();
        if (chip == nullptr || !child->ActiveSelf())
        {
            continue;
        }
        const int column = index % columns;
        const int row = index / columns;
        // The anchors give each column its share of the width; the pivot stays in the middle of the chip so
        // that its animations grow it about its centre.
        chip->AnchorMin = {share * static_cast<float>(column), 0.0f};
        chip->AnchorMax = {share * static_cast<float>(column + 1), 0.0f};
        chip->Pivot = {0.5f, 0.5f};
        chip->SizeDelta = {-widthLoss, ChipHeight};
        const float left = Padding + static_cast<float>(column) * (Spacing - widthLoss);
        chip->AnchoredPosition = {left + chip->SizeDelta.x * 0.5f,
                                  Padding + static_cast<float>(row) * (ChipHeight + Spacing) + ChipHeight * 0.5f};
        ++index;
    }
    const int rows = (index + columns - 1) / columns;
    own->SizeDelta.y =
        2.0f * Padding + static_cast<float>(rows) * ChipHeight + static_cast<float>(std::max(rows - 1, 0)) * Spacing;
}

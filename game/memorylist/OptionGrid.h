#pragma once

#include "engine/core/Component.h"

// Lays the answer options of its object out as chips in rows of equal columns, in sibling order, and grows
// its own height to the rows, so that a scroll view's column around it fits them.
class OptionGrid : public Component
{
public:
    int Columns = 2;
    float ChipHeight = 120.0f;
    float Spacing = 20.0f;
    float Padding = 0.0f;

    // Places the active children now; also done every frame.
    void Arrange();

protected:
    void Update() override;
};

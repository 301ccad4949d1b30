#pragma once

#include "LayoutGroup.h"

// A column of children, top to bottom.
class VerticalLayoutGroup : public LayoutGroup
{
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

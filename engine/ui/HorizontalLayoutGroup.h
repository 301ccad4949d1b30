#pragma once

#include "LayoutGroup.h"

// A row of children, left to right.
class HorizontalLayoutGroup : public LayoutGroup
{
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

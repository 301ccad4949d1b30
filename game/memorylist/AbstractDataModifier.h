#pragma once

#include "engine/core/Component.h"

// The base of components that connect a control to a piece of data: when first active it connects to its
// control, and the control's action writes into the data.
class AbstractDataModifier : public Component
{
public:
    // Connects the modifier to its control.
    virtual void Subscribe() = 0;
    // Writes the control's value into the data.
    virtual void ModifyData() = 0;

protected:
    // Subclasses that replace it call it or Subscribe.
    void Start() override { Subscribe(); }
};

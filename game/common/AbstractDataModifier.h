#pragma once

#include "engine/core/Component.h"

// The base of components that connect a control to a piece of data: it connects when it first becomes
// active, and the control's value goes into the data through ModifyData.
class AbstractDataModifier : public Component
{
public:
    // Connects the modifier to its control.
    virtual void Subscribe() = 0;
    // Writes the control's value into the data.
    virtual void ModifyData() = 0;

protected:
    void Start() override { Subscribe(); }
};

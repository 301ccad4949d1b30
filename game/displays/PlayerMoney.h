#pragma once

#include "SlidingNumber.h"

#include "engine/core/Handle.h"
#include "game/localization/AbstractPlayerDataText.h"

// The diamonds owned. With a SlidingNumber on its own object the number slides to each new value (from 0 at
// first); without one the label shows it at once.
class PlayerMoney : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    // The number as plain text, for a label without a sliding number.
    std::string GetData() override;
    void UpdateDisplayedData() override;

    // The number shown.
    virtual int GetDataNumber();

protected:
    void Awake() override;

    Handle<SlidingNumber> _slidingNumber;
};

#pragma once

#include "SlidingNumber.h"

#include "game/localization/AbstractPlayerDataText.h"

#include "engine/core/Handle.h"

// The diamonds won by the latest round, sliding to each new amount when the label has a sliding number.
class PlayerMoneyToAdd : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    void UpdateDisplayedData() override;
    virtual int GetDataNumber();

protected:
    void Awake() override;

private:
    Handle<SlidingNumber> _slidingNumber;
};

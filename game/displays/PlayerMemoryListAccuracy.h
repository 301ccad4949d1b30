#pragma once

#include "AccuracyGraphDisplay.h"

// The average memory list accuracy with the graph of the latest answers.
class PlayerMemoryListAccuracy : public AccuracyGraphDisplay
{
public:
    void Subscribe() override;

protected:
    float Average() const override;
    const std::vector<float>& History() const override;
};

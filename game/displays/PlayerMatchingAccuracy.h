#pragma once

#include "AccuracyGraphDisplay.h"

// The average matching accuracy with the graph of the latest boards.
class PlayerMatchingAccuracy : public AccuracyGraphDisplay
{
public:
    void Subscribe() override;

protected:
    float Average() const override;
    const std::vector<float>& History() const override;
};

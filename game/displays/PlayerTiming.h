#pragma once

#include "AverageTimeDisplay.h"

// The average time spent on a matching board.
class PlayerTiming : public AverageTimeDisplay
{
public:
    void Subscribe() override;

    // Set up before the object is created (template code), as the editor would.
    void SetAverageTimingText(const SimpleLocalizedText* inText) { _averageTimingText = inText; }

protected:
    void Awake() override;
    float Average() const override;
    const SimpleLocalizedText* Label() const override { return _averageTimingText; }

private:
    const SimpleLocalizedText* _averageTimingText = nullptr;
};

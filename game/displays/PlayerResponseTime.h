#pragma once

#include "AverageTimeDisplay.h"

// The average memory list response time.
class PlayerResponseTime : public AverageTimeDisplay
{
public:
    void Subscribe() override;

    // Set up before the object is created (template code), as the editor would.
    void SetAverageResponseTimeText(const SimpleLocalizedText* inText) { _averageResponseTimeText = inText; }

protected:
    void Awake() override;
    float Average() const override;
    const SimpleLocalizedText* Label() const override { return _averageResponseTimeText; }

private:
    const SimpleLocalizedText* _averageResponseTimeText = nullptr;
};

#pragma once

#include "game/localization/AbstractPlayerDataText.h"

class SimpleLocalizedText;

// An average time of a task: its localized label, ": ", the seconds with two decimals directly followed by
// the unit's text ("Average response time: 1.75 s"); a dash and no unit before the first result.
class AverageTimeDisplay : public AbstractPlayerDataText
{
public:
    std::string GetData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetSecondText(const SimpleLocalizedText* inText) { _secondText = inText; }

protected:
    virtual float Average() const = 0;
    virtual const SimpleLocalizedText* Label() const = 0;

    const SimpleLocalizedText* _secondText = nullptr;
};

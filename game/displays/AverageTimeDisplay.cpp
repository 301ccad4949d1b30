/*
 * Builds the text for an average time, taking NaN from Average() as the sign that there is no
 * result yet.
 */
#include "AverageTimeDisplay.h"

#include "LocalizedOrEmpty.h"
#include "StatisticsFormat.h"

#include <cmath>

std::string AverageTimeDisplay::GetData()
{
    const float average = Average();
    const std::string start = LocalizedOrEmpty(Label()) + ": ";
    if (std::isnan(average))
    {
        return start + StatisticsFormat::NO_VALUE;
    }
    return start + StatisticsFormat::Fixed(average, 2) + LocalizedOrEmpty(_secondText);
}

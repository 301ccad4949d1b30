/*
 * Turns the average and history that a subclass supplies into a text, a graph and an optional
 * hint.
 */
#include "AccuracyGraphDisplay.h"

#include "StatisticsFormat.h"

#include "game/common/DebugUtils.h"

#include "engine/core/GameObject.h"

#include <cmath>

void AccuracyGraphDisplay::Awake()
{
    AbstractPlayerDataText::Awake();
    DebugUtils::CheckAssign(_graph, "_graph");
}

std::string AccuracyGraphDisplay::GetData()
{
    const float average = Average();
    // NaN means there is no average, and has to be caught before the formatting.
    if (std::isnan(average))
    {
        return StatisticsFormat::NO_VALUE;
    }
    // The average is a fraction: 0.75 becomes 75.00%.
    return StatisticsFormat::Fixed(average * 100.0f, 2) + "%";
}

void AccuracyGraphDisplay::UpdateDisplayedData()
{
    SetDisplayedText(GetData());
    if (_graph)
    {
        _graph->Clear();
        _graph->Show(History());
    }
    if (_emptyHint)
    {
        _emptyHint->SetActive(History().empty());
    }
}

#pragma once

#include "StudySummary.h"

#include <string>
#include <string_view>

// The report's first screen: the study's key figures, what needs attention, the spread of both tasks'
// measures and the rounds by day and by language, laid out to be read at a glance without scrolling.
class SummarySection
{
public:
    static std::string Html(const StudySummary& inSummary);

    // A figure as the report prints it: inDecimals after the point, "–" when missing.
    static std::string Figure(double inValue, int inDecimals);
};

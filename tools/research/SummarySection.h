#pragma once

#include "Quartiles.h"
#include "StudySummary.h"

#include <string>
#include <string_view>

// The report's first screen: the study's key figures, what needs attention, the spread of every task's
// measures and the rounds by day and by language, laid out to be read at a glance without scrolling.
class SummarySection
{
public:
    static std::string Html(const StudySummary& inSummary);

    // A figure as the report prints it: inDecimals after the point, "–" when missing.
    static std::string Figure(double inValue, int inDecimals);
    // "1 answer", "2 answers".
    static std::string Count(size_t inCount, const char* inOne, const char* inMany);
    // Table cells of a measure: n, Q1, the median (bold) and Q3.
    static std::string QuartileCells(const Quartiles& inQuartiles, int inDecimals);
    // A median with its quartiles in one cell: "12.5 (10.1–14.0)"; "–" without values.
    static std::string Spread(const Quartiles& inQuartiles, int inDecimals);
    // A text with its first letter in capitals ("memory list answers": "Memory list answers").
    static std::string Capitalised(const std::string& inText);
};

/*
 * Turns the findings of a record into bare sentences and holds the tests and wording shared by the
 * checks. Problems keeps each finding's sentence and drops its field. CheckMeasure appends to the
 * caller's list and adds nothing for a sound value.
 */
#include "RecordChecker.h"

#include "CsvWriter.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>

std::vector<std::string> RecordChecker::Problems(const RecordRef& inRecord)
{
    std::vector<std::string> texts;
    for (Finding& finding : Findings(inRecord))
    {
        texts.push_back(std::move(finding.Problem));
    }
    return texts;
}

bool RecordChecker::IsIdentifier(const std::string& inGUID)
{
    return inGUID.size() == 32 && std::all_of(inGUID.begin(), inGUID.end(),
                                              [](char inDigit) { return std::isxdigit(inDigit) != 0; });
}

std::string RecordChecker::Quoted(const std::string& inText)
{
    return "\"" + inText + "\"";
}

std::string RecordChecker::Number(float inValue)
{
    const std::string text = CsvWriter::FloatText(inValue);
    return text.empty() ? "NaN" : text;
}

bool RecordChecker::Same(float inLeft, float inRight)
{
    // Comparing bits keeps 0.0 and -0.0 apart, which == would call equal; the NaN test joins
    // missing values whose bits differ.
    return std::bit_cast<uint32_t>(inLeft) == std::bit_cast<uint32_t>(inRight) ||
           (std::isnan(inLeft) && std::isnan(inRight));
}

void RecordChecker::CheckMeasure(const std::string& inField, float inValue, bool inMayBeMissing,
                                 std::vector<Finding>& outProblems)
{
    // NaN has to be caught here: it compares false with everything, so the test below zero would
    // let it pass. Negative infinity is reported as not finite, so a value gets one finding at
    // most.
    if (std::isnan(inValue))
    {
        if (!inMayBeMissing)
        {
            outProblems.push_back({inField, "the " + inField + " is missing (null)"});
        }
    }
    else if (std::isinf(inValue))
    {
        outProblems.push_back(
            {inField, "the " + inField + " " + Number(inValue) + " is not a finite number"});
    }
    else if (inValue < 0.0f)
    {
        outProblems.push_back({inField, "the " + inField + " " + Number(inValue) + " is negative"});
    }
}

/*
 * Turns the numbers of a finished round into a headline and three captioned figures.
 * ShowMemoryList, ShowMemoryListNeutral and ShowMatching each choose a headline and format their
 * values, then hand everything to Show, which fills the labels. SetParts has to run first, because
 * Show skips a label that is not set.
 */
#include "RoundResultDisplay.h"

#include "engine/core/AssetStore.h"
#include "game/common/ConversionUtils.h"
#include "game/localization/SimpleLocalizedText.h"

#include <algorithm>
#include <cstdio>

namespace
{
// RoundComplete leaves the switch and shares the last return with any value outside the enum, so
// an id always comes back.
const char* HeadlineId(RoundResultDisplay::eHeadline inHeadline)
{
    switch (inHeadline)
    {
    case RoundResultDisplay::eHeadline::Excellent:
        return "Score_Excellent";
    case RoundResultDisplay::eHeadline::WellDone:
        return "Score_Title";
    case RoundResultDisplay::eHeadline::GoodTry:
        return "Score_GoodTry";
    case RoundResultDisplay::eHeadline::KeepPractising:
        return "Score_KeepPractising";
    case RoundResultDisplay::eHeadline::RoundComplete:
        break;
    }
    return "Score_RoundComplete";
}
} // namespace

// The limits are tested from the top down and belong to the better headline: 0.6 gives WellDone,
// 0.59 gives GoodTry. Reordering the tests would let a lower limit catch the higher scores.
RoundResultDisplay::eHeadline RoundResultDisplay::HeadlineFor(float inScore, bool inScored)
{
    if (!inScored)
    {
        return eHeadline::RoundComplete;
    }
    if (inScore >= 0.9f)
    {
        return eHeadline::Excellent;
    }
    if (inScore >= 0.6f)
    {
        return eHeadline::WellDone;
    }
    if (inScore >= 0.3f)
    {
        return eHeadline::GoodTry;
    }
    return eHeadline::KeepPractising;
}

void RoundResultDisplay::SetParts(SimpleLocalizedTextDisplay* inHeadline, const std::array<Stat, STAT_COUNT>& inStats)
{
    _headline = inHeadline;
    for (int i = 0; i < STAT_COUNT; ++i)
    {
        _stats[i] = {inStats[i].Value, inStats[i].Caption};
    }
}

RoundResultDisplay::eHeadline RoundResultDisplay::ShowMemoryList(int inFound, int inShown, int inFalse, float inSeconds, bool inScored)
{
    // With 7 found, 2 false and 10 shown the score is 0.5, a GoodTry; 1 found and 3 false would be
    // negative and is raised to 0. Nothing shown also scores 0, which avoids a division by zero.
    const float score = inShown > 0 ? std::clamp(static_cast<float>(inFound - inFalse) / inShown, 0.0f, 1.0f) : 0.0f;
    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%.1f s", static_cast<double>(inSeconds));
    const eHeadline headline = HeadlineFor(score, inScored);
    // An unscored round changes the headline, while the figures still show the real counts.
    Show(headline, {std::to_string(inFound) + " / " + std::to_string(inShown), std::to_string(inFalse), seconds},
         {"Score_WordsFound", "Score_NeverShown", "Score_AnswerTime"});
    return headline;
}

void RoundResultDisplay::ShowMemoryListNeutral(int inShown, float inSeconds, int inListIndex, int inListCount)
{
    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%.1f s", static_cast<double>(inSeconds));
    // The list index is printed as given, so 2 and 5 read "2 / 5".
    Show(
        eHeadline::RoundComplete,
        {std::to_string(inShown), seconds, std::to_string(inListIndex) + " / " + std::to_string(inListCount)},
        {"Score_WordsShown", "Score_AnswerTime", "Score_List"});
}

void RoundResultDisplay::ShowMatching(float inSeconds, int inTurns, int inPairs)
{
    // Every turn finding a pair is a perfect board; each wrong turn costs.
    const float score = inTurns > 0 ? static_cast<float>(inPairs) / inTurns : 0.0f;
    // 8 pairs in 10 turns score 0.8, a WellDone; in 16 turns they score 0.5, a GoodTry. A board
    // with no turns scores 0.
    Show(HeadlineFor(score), {ConversionUtils::ToMMSS(inSeconds), std::to_string(inTurns), std::to_string(inPairs)},
         {"Score_Time", "Score_Turns", "Score_Pairs"});
}

// Value, caption id and label belong together by index, so both arrays must list the figures in
// the same order.
void RoundResultDisplay::Show(eHeadline inHeadline, const std::array<std::string, STAT_COUNT>& inValues,
                              const std::array<const char*, STAT_COUNT>& inCaptionIds)
{
    if (_headline)
    {
        _headline->SetDisplayedText(AssetStore::Find<SimpleLocalizedText>(HeadlineId(inHeadline)));
    }
    for (int i = 0; i < STAT_COUNT; ++i)
    {
        if (_stats[i].Value)
        {
            _stats[i].Value->SetText(inValues[i]);
        }
        if (_stats[i].Caption)
        {
            _stats[i].Caption->SetDisplayedText(AssetStore::Find<SimpleLocalizedText>(inCaptionIds[i]));
        }
    }
}

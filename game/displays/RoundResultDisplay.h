#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"

#include <array>
#include <string>

class SimpleLocalizedText;

// The score panel's account of the round just played: a headline that fits how it went and three figures
// with their captions (the memory list's words found, words never shown and answer time; the board's time,
// turns and pairs).
class RoundResultDisplay : public Component
{
public:
    static constexpr int STAT_COUNT = 3;

    enum class eHeadline
    {
        Excellent,
        WellDone,
        GoodTry,
        KeepPractising,
        RoundComplete
    };

    // The headline of a round scored from 0 to 1; a round without a score (cheats) is only complete.
    static eHeadline HeadlineFor(float inScore, bool inScored = true);

    // inFound of inShown shown words picked, inFalse never-shown words picked, inSeconds to answer. The
    // score is the task's accuracy: (found - false) / shown, within 0..1. Gives the headline shown.
    eHeadline ShowMemoryList(int inFound, int inShown, int inFalse, float inSeconds, bool inScored);
    // A list of a study that gives neutral feedback: nothing about the answer, only what was asked and where
    // the session stands.
    void ShowMemoryListNeutral(int inShown, float inSeconds, int inListIndex, int inListCount);
    // A board cleared in inSeconds with inTurns turns of which inPairs found a pair.
    void ShowMatching(float inSeconds, int inTurns, int inPairs);

    // Set up before the object is created (template code), as the editor would: the texts are looked up
    // by id in the asset store.
    struct Stat
    {
        TextLabel* Value = nullptr;
        SimpleLocalizedTextDisplay* Caption = nullptr;
    };
    void SetParts(SimpleLocalizedTextDisplay* inHeadline, const std::array<Stat, STAT_COUNT>& inStats);

private:
    struct StatHandles
    {
        Handle<TextLabel> Value;
        Handle<SimpleLocalizedTextDisplay> Caption;
    };
    void Show(eHeadline inHeadline, const std::array<std::string, STAT_COUNT>& inValues,
              const std::array<const char*, STAT_COUNT>& inCaptionIds);

    Handle<SimpleLocalizedTextDisplay> _headline;
    std::array<StatHandles, STAT_COUNT> _stats;
};

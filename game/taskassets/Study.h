#pragma once

#include "engine/core/Asset.h"

#include <optional>

// What one study fixes for every participant: which study and version each record belongs to, the test and
// its questions, the distractors, how the words are presented, the session of lists, the feedback after each
// list, and whether the participant may change the research settings. The asset's id is the study's id. A
// field it does not know, or a value it cannot apply, stops loading, so that no protocol is applied in part.
class Study : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "Study";

    enum class eTestMode
    {
        // One multi-select of every word of the list.
        Select,
        // One word at a time, answered "Seen" or "Not seen".
        OldNew,
    };
    enum class eListOrder
    {
        // Drawn from the first list's seed.
        Random,
        // The game language's pools in their order.
        Fixed,
        // Rotated by a hash of the participant ID, so that each pool comes first for some participants.
        Balanced,
    };
    enum class eFeedback
    {
        // The score panel names the words picked that were never shown.
        FalseWords,
        // The score panel names none, so that no list teaches the trick of the next.
        Neutral,
    };

    // Raised whenever the protocol of the study changes, so that records of two versions can be told apart.
    int Version = 1;
    // In a locked study the settings panel shows the research settings read only and hides the cheats switch.
    bool SettingsLocked = true;

    eTestMode TestMode = eTestMode::Select;
    // Old-new test only: a rating "1" to "4" after each answer, and "Remember" / "Know" after each "Seen".
    bool Confidence = false;
    bool RememberKnow = false;
    // Words of lists not studied in the session that join each test; one of them is such a list's critical
    // word.
    int Distractors = 0;
    // Seconds each word is shown; none: the display settings' WordDisplayRate.
    std::optional<float> WordDuration;
    // Seconds of empty screen between two words.
    float BlankInterval = 0.0f;
    // Words appear and go at once instead of cross-fading.
    bool CleanCut = false;
    // The options appear together, and the answer is timed from their first drawn frame.
    bool AllOptionsAtOnce = false;
    // Lists of one session, after which the participant is told the session is complete; 0: no session, the
    // lists follow one another as long as the participant plays.
    int ListCount = 0;
    eListOrder ListOrder = eListOrder::Random;
    eFeedback Feedback = eFeedback::FalseWords;

    void Load(const AssetFields& inFields) override;

    bool HasSession() const { return ListCount > 0; }
    // The record's names of the test modes: "select" and "old-new".
    static const char* TestModeName(eTestMode inMode);

    // The study in force: the last one loaded (a study file named at start loads after the asset folder);
    // none when no study is loaded.
    static const Study* Current();
};

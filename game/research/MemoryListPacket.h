#pragma once

#include "MemoryListItem.h"
#include "MemoryListPick.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

// One scored answer of the memory list task, with the profile as it was when the answer was given.
struct MemoryListPacket
{
    std::string GUID;
    std::string ParticipantID;
    std::string Nickname;
    // None when the participant gave none.
    std::optional<int> Age;
    std::string Country;
    // Enumerator names: "Male", "Female", "Other" (none when not given); "English", "Chinese", "Malay",
    // "Tamil".
    std::optional<std::string> Gender;
    std::string Language;
    std::vector<std::string> WordPool;
    std::vector<std::string> WordsShown;
    std::vector<std::string> SelectedWords;
    std::vector<std::string> FalseMemoryWords;
    float Accuracy = 0.0f;
    float ResponseTime = 0.0f;
    // NaN when the histories were empty (a cheat-mode answer adds nothing to them).
    float AverageAccuracy = 0.0f;
    float AverageResponseTime = 0.0f;
    float WordDisplayRate = 0.0f;
    bool Cheats = false;
    bool Sent = false;

    // Fields added after the ones above, so that readers that know only those keep working. Records written
    // before they existed read them as empty, none or NaN: missing, never a made-up value.
    // The wall-clock time of the press that confirmed the answer, UTC: "2026-03-14T09:26:53.589Z".
    std::string RecordedAt;
    // The same for every record of one start of the program.
    std::string SessionId;
    std::string AppVersion;
    // The seed of the round's random draws: the words shown and the order of the options.
    std::optional<int> Seed;
    // The language of the words ("Language" above is the display language).
    std::string GameLanguage;
    std::string PoolId;
    // The display settings of the round, beside WordDisplayRate; seconds, a share from 0 to 1, and a count.
    float FirstWordDelay = std::numeric_limits<float>::quiet_NaN();
    float PercentageOfCorrectWords = std::numeric_limits<float>::quiet_NaN();
    std::optional<bool> ShuffleWords;
    std::optional<int> WordCount;
    float ScoreDelay = std::numeric_limits<float>::quiet_NaN();
    // Every pick and unpick, in order.
    std::optional<std::vector<MemoryListPick>> Picks;
    // The median real length of the round's frames, in seconds: the grain of its times.
    float FrameSeconds = std::numeric_limits<float>::quiet_NaN();
    // The list's critical word, never shown and always offered; empty when the list has none.
    std::string CriticalWord;
    bool CriticalWordPicked = false;
    // The study and its version (empty and 0 in records written before).
    std::string StudyId;
    int StudyVersion = 0;
    // "select" (the multi-select) or "old-new"; empty in records written before.
    std::string TestMode;
    // 1-based place of the list in its session and the session's lists (1 and 1 without sessions); none in
    // records written before.
    std::optional<int> ListIndex;
    std::optional<int> ListCount;
    // Every test word with its answer, in test order; none in records written before.
    std::optional<std::vector<MemoryListItem>> Items;

    void MarkAsSent() { Sent = true; }

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("GUID", inSelf.GUID);
        inVisit("ParticipantID", inSelf.ParticipantID);
        inVisit("Nickname", inSelf.Nickname);
        inVisit("Age", inSelf.Age);
        inVisit("Country", inSelf.Country);
        inVisit("Gender", inSelf.Gender);
        inVisit("Language", inSelf.Language);
        inVisit("WordPool", inSelf.WordPool);
        inVisit("WordsShown", inSelf.WordsShown);
        inVisit("SelectedWords", inSelf.SelectedWords);
        inVisit("FalseMemoryWords", inSelf.FalseMemoryWords);
        inVisit("Accuracy", inSelf.Accuracy);
        inVisit("ResponseTime", inSelf.ResponseTime);
        inVisit("AverageAccuracy", inSelf.AverageAccuracy);
        inVisit("AverageResponseTime", inSelf.AverageResponseTime);
        inVisit("WordDisplayRate", inSelf.WordDisplayRate);
        inVisit("Cheats", inSelf.Cheats);
        inVisit("Sent", inSelf.Sent);
        inVisit("RecordedAt", inSelf.RecordedAt);
        inVisit("SessionId", inSelf.SessionId);
        inVisit("AppVersion", inSelf.AppVersion);
        inVisit("Seed", inSelf.Seed);
        inVisit("GameLanguage", inSelf.GameLanguage);
        inVisit("PoolId", inSelf.PoolId);
        inVisit("FirstWordDelay", inSelf.FirstWordDelay);
        inVisit("PercentageOfCorrectWords", inSelf.PercentageOfCorrectWords);
        inVisit("ShuffleWords", inSelf.ShuffleWords);
        inVisit("WordCount", inSelf.WordCount);
        inVisit("ScoreDelay", inSelf.ScoreDelay);
        inVisit("Picks", inSelf.Picks);
        inVisit("FrameSeconds", inSelf.FrameSeconds);
        inVisit("CriticalWord", inSelf.CriticalWord);
        inVisit("CriticalWordPicked", inSelf.CriticalWordPicked);
        inVisit("StudyId", inSelf.StudyId);
        inVisit("StudyVersion", inSelf.StudyVersion);
        inVisit("TestMode", inSelf.TestMode);
        inVisit("ListIndex", inSelf.ListIndex);
        inVisit("ListCount", inSelf.ListCount);
        inVisit("Items", inSelf.Items);
    }
};

struct RecordType;
// The answers' record type: their file, their table and row. A shipped task's, listed in ShippedTasks.
RecordType MemoryListRecordType();

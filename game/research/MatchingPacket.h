#pragma once

#include "MatchingCell.h"
#include "MatchingTurn.h"

#include <limits>

#include <optional>
#include <string>
#include <vector>

// One finished matching round, with the profile as it was when the round ended.
struct MatchingPacket
{
    std::string GUID;
    std::string ParticipantID;
    std::string Nickname;
    // None when the participant gave none.
    std::optional<int> Age;
    std::string Country;
    std::optional<std::string> Gender;
    std::string Language;
    std::string GridSize;
    float TimeSpent = 0.0f;
    // Share of the turns that matched.
    float Accuracy = 0.0f;
    int NumOfTurns = 0;
    // How many equal cards form one group.
    int NumOfCardsToMatch = 0;
    std::string Theme;
    std::vector<MatchingTurn> Turns;
    bool Sent = false;

    // Fields added after the ones above, so that readers that know only those keep working. Records written
    // before they existed read them as empty, none or NaN: missing, never a made-up value.
    // The wall-clock time of the press that found the last pair, UTC: "2026-03-14T09:26:53.589Z".
    std::string RecordedAt;
    // The same for every record of one start of the program.
    std::string SessionId;
    std::string AppVersion;
    // The seed of the round's random draws: the board's layout.
    std::optional<int> Seed;
    // The picture of every cell, from the top row down and left to right.
    std::optional<std::vector<MatchingCell>> Layout;
    // Whether the participant skipped the rest of the memorising time, and how long it lasted in seconds.
    std::optional<bool> MemorizeSkipped;
    float MemorizeSeconds = std::numeric_limits<float>::quiet_NaN();
    // The median real length of the round's frames, in seconds: the grain of its times.
    float FrameSeconds = std::numeric_limits<float>::quiet_NaN();
    // The study and its version (empty and 0 in records written before).
    std::string StudyId;
    int StudyVersion = 0;

    void MarkAsSent() { Sent = true; }

    // The turns' text forms joined with ", "; no turns give the empty string.
    std::string ConvertTurnsToString() const;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("GUID", inSelf.GUID);
        inVisit("ParticipantID", inSelf.ParticipantID);
        inVisit("Nickname", inSelf.Nickname);
        inVisit("Age", inSelf.Age);
        inVisit("Country", inSelf.Country);
        inVisit("Gender", inSelf.Gender);
        inVisit("Language", inSelf.Language);
        inVisit("GridSize", inSelf.GridSize);
        inVisit("TimeSpent", inSelf.TimeSpent);
        inVisit("Accuracy", inSelf.Accuracy);
        inVisit("NumOfTurns", inSelf.NumOfTurns);
        inVisit("NumOfCardsToMatch", inSelf.NumOfCardsToMatch);
        inVisit("Theme", inSelf.Theme);
        inVisit("Turns", inSelf.Turns);
        inVisit("Sent", inSelf.Sent);
        inVisit("RecordedAt", inSelf.RecordedAt);
        inVisit("SessionId", inSelf.SessionId);
        inVisit("AppVersion", inSelf.AppVersion);
        inVisit("Seed", inSelf.Seed);
        inVisit("Layout", inSelf.Layout);
        inVisit("MemorizeSkipped", inSelf.MemorizeSkipped);
        inVisit("MemorizeSeconds", inSelf.MemorizeSeconds);
        inVisit("FrameSeconds", inSelf.FrameSeconds);
        inVisit("StudyId", inSelf.StudyId);
        inVisit("StudyVersion", inSelf.StudyVersion);
    }
};

struct RecordType;
// The boards' record type: their file, their table and row. A shipped task's, listed in ShippedTasks.
RecordType MatchingRecordType();

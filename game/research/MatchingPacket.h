#pragma once

#include "MatchingTurn.h"

#include <string>
#include <vector>

// One finished matching round, with the profile as it was when the round ended.
struct MatchingPacket
{
    std::string GUID;
    std::string ParticipantID;
    std::string Nickname;
    int Age = 0;
    std::string Country;
    std::string Gender;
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
    // Added after the fields above, so that readers that know only those keep working: the study and its
    // version (empty and 0 in records written before).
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
        inVisit("StudyId", inSelf.StudyId);
        inVisit("StudyVersion", inSelf.StudyVersion);
    }
};

#pragma once

#include <string>
#include <vector>

// One scored answer of the memory list task, with the profile as it was when the answer was given.
struct MemoryListPacket
{
    std::string GUID;
    std::string ParticipantID;
    std::string Nickname;
    int Age = 0;
    std::string Country;
    // Enumerator names: "Male", "Female", "Other"; "English", "Chinese", "Malay", "Tamil".
    std::string Gender;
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
    // Added after the fields above, so that readers that know only those keep working. The list's critical
    // word, never shown and always offered; empty when the list has none (and in records written before).
    std::string CriticalWord;
    bool CriticalWordPicked = false;
    // The study and its version (empty and 0 in records written before).
    std::string StudyId;
    int StudyVersion = 0;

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
        inVisit("CriticalWord", inSelf.CriticalWord);
        inVisit("CriticalWordPicked", inSelf.CriticalWordPicked);
        inVisit("StudyId", inSelf.StudyId);
        inVisit("StudyVersion", inSelf.StudyVersion);
    }
};

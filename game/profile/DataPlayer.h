#pragma once

#include "eGender.h"
#include "eLanguage.h"

#include <string>

namespace Data
{
// The player profile, saved to the profile file after every change.
struct Player
{
    std::string ParticipantID = "nil";
    // The installation identifier that every research record carries.
    std::string FakeGUID = "nil";
    std::string Name = "Player";
    int Age = 0;
    std::string Country = "Unknown";
    eLanguage DisplayLanguage = eLanguage::English;
    eLanguage GameLanguage = eLanguage::English;
    eGender Gender = eGender::Male;
    bool FirstStart = true;
    bool TutorialShown = false;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("ParticipantID", inSelf.ParticipantID);
        inVisit("FakeGUID", inSelf.FakeGUID);
        inVisit("Name", inSelf.Name);
        inVisit("Age", inSelf.Age);
        inVisit("Country", inSelf.Country);
        inVisit("DisplayLanguage", inSelf.DisplayLanguage);
        inVisit("GameLanguage", inSelf.GameLanguage);
        inVisit("Gender", inSelf.Gender);
        inVisit("FirstStart", inSelf.FirstStart);
        inVisit("TutorialShown", inSelf.TutorialShown);
    }
};
} // namespace Data

#pragma once

#include "eGender.h"
#include "eLanguage.h"

#include <optional>
#include <string>

namespace Data
{
// The player profile, saved to the profile file after every change.
struct Player
{
    // The stored meaning of "no participant ID"; never shown to a person, and exported as an empty ID.
    static constexpr const char* NO_PARTICIPANT_ID = "nil";

    std::string ParticipantID = NO_PARTICIPANT_ID;
    // The installation identifier that every research record carries.
    std::string FakeGUID = "nil";
    // Empty, or none, until the player gives it: a value nobody gave is not recorded as data.
    std::string Name;
    std::optional<int> Age;
    std::string Country;
    eLanguage DisplayLanguage = eLanguage::English;
    eLanguage GameLanguage = eLanguage::English;
    std::optional<eGender> Gender;
    bool FirstStart = true;
    bool TutorialShown = false;

    bool HasParticipantID() const { return ParticipantID != NO_PARTICIPANT_ID; }
    // The ID as a person may see it: empty when there is none.
    std::string ShownParticipantID() const { return HasParticipantID() ? ParticipantID : std::string(); }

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

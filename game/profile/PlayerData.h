#pragma once

#include "DataPlayer.h"
#include "SaveBatch.h"
#include "engine/core/Event.h"

#include <string>

// The live player profile. Every setter stores the value, raises its event (when it has one) and saves the
// whole profile; setting the value already there still raises and saves.
class PlayerData
{
public:
    static inline Data::Player CurrentData;

    static inline Action OnPlayerNameChanged;
    static inline Action OnPlayerAgeChanged;
    static inline Action OnDisplayLanguageChanged;
    static inline Action OnGenderChanged;
    static inline Action OnContryChanged;
    static inline Action OnGameLanguageChanged;
    static inline Action OnParticipantIDChanged;

    static void SetName(const std::string& inNewName);
    static void SetAge(std::optional<int> inNewAge);
    static void SetCountry(const std::string& inNewCountry);
    static void SetDisplayLanguage(eLanguage inNewLanguage);
    static void SetGameLanguage(eLanguage inNewLanguage);
    static void SetGender(std::optional<eGender> inNewGender);
    static void SetParticipantID(const std::string& inNewParticipantID);
    static void SetFakeGUID(const std::string& inNewFakeGUID);
    static void SetFirstStart(bool inShown);
    static void SetTutorialShown(bool inShown);

    static void Save();
    // Deletes the profile file and puts the profile back to its defaults under a new installation identifier,
    // which is saved at once, raising every event so that the screens show it. The rounds played after the
    // reset belong to the new installation, not to the participant of the old one; the next start still runs
    // the first-start flow.
    static void Reset(const std::string& inNewInstallation);
    // Applies the stored profile through the setters, so that existing listeners hear of every value; the
    // file is written once at the end. No stored profile leaves everything as it is.
    static void Load();

    // Removes the listener from every event of the profile.
    template <class T> static void UnsubAll(T* inTarget, void (T::*inAction)())
    {
        for (Action* event :
             {&OnPlayerNameChanged, &OnPlayerAgeChanged, &OnDisplayLanguageChanged, &OnGenderChanged,
              &OnContryChanged, &OnGameLanguageChanged, &OnParticipantIDChanged})
        {
            event->RemoveListener(inTarget, inAction);
        }
    }

private:
    static inline SaveBatch _loading;
};

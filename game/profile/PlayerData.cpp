/*
 * Changes the one shared profile in memory and keeps its JSON file in step with it. A setter
 * assigns to CurrentData before it invokes its event, so listeners already read the new value.
 * File writes go through Save, which first asks _loading whether writing is allowed now. Load
 * replays the stored values through the setters inside _loading.Run, so its ten save requests end
 * in one write.
 */
#include "PlayerData.h"

#include "DataManager.h"
#include "game/common/Constants.h"

void PlayerData::SetName(const std::string& inNewName)
{
    CurrentData.Name = inNewName;
    OnPlayerNameChanged.Invoke();
    Save();
}

void PlayerData::SetAge(std::optional<int> inNewAge)
{
    CurrentData.Age = inNewAge;
    OnPlayerAgeChanged.Invoke();
    Save();
}

void PlayerData::SetCountry(const std::string& inNewCountry)
{
    CurrentData.Country = inNewCountry;
    OnContryChanged.Invoke();
    Save();
}

void PlayerData::SetDisplayLanguage(eLanguage inNewLanguage)
{
    CurrentData.DisplayLanguage = inNewLanguage;
    OnDisplayLanguageChanged.Invoke();
    Save();
}

void PlayerData::SetGameLanguage(eLanguage inNewLanguage)
{
    CurrentData.GameLanguage = inNewLanguage;
    OnGameLanguageChanged.Invoke();
    Save();
}

void PlayerData::SetGender(std::optional<eGender> inNewGender)
{
    CurrentData.Gender = inNewGender;
    OnGenderChanged.Invoke();
    Save();
}

void PlayerData::SetParticipantID(const std::string& inNewParticipantID)
{
    CurrentData.ParticipantID = inNewParticipantID;
    OnParticipantIDChanged.Invoke();
    Save();
}

void PlayerData::SetFakeGUID(const std::string& inNewFakeGUID)
{
    CurrentData.FakeGUID = inNewFakeGUID;
    Save();
}

void PlayerData::SetFirstStart(bool inShown)
{
    CurrentData.FirstStart = inShown;
    Save();
}

void PlayerData::SetTutorialShown(bool inShown)
{
    CurrentData.TutorialShown = inShown;
    Save();
}

void PlayerData::Save()
{
    if (_loading.AllowsSave())
    {
        DataManager::OverwriteJSON(CurrentData, Constants::FILE_NAME_PLAYERDATA);
    }
}

void PlayerData::Reset(const std::string& inNewInstallation)
{
    DataManager::DeleteFile(Constants::FILE_NAME_PLAYERDATA);
    // This wipes the identifier too, so the new one must be assigned afterwards.
    CurrentData = {};
    CurrentData.FakeGUID = inNewInstallation;
    Save();
    // Reset assigns CurrentData directly instead of using the setters, so the events have to be
    // raised here. The file is already saved when the listeners run.
    for (Action* event :
         {&OnPlayerNameChanged, &OnPlayerAgeChanged, &OnDisplayLanguageChanged, &OnGenderChanged,
          &OnContryChanged, &OnGameLanguageChanged, &OnParticipantIDChanged})
    {
        event->Invoke();
    }
}

void PlayerData::Load()
{
    const auto stored = DataManager::GetSoundFieldsFromJSON<Data::Player>(Constants::FILE_NAME_PLAYERDATA);
    if (!stored)
    {
        return;
    }
    // Run closes the batch before it calls the final Save, so that one passes AllowsSave. If a
    // listener throws, the exception leaves Load and no save follows.
    _loading.Run(
        [&]
        {
            SetName(stored->Name);
            SetAge(stored->Age);
            SetCountry(stored->Country);
            SetDisplayLanguage(stored->DisplayLanguage);
            SetGameLanguage(stored->GameLanguage);
            SetGender(stored->Gender);
            SetFirstStart(stored->FirstStart);
            SetTutorialShown(stored->TutorialShown);
            SetParticipantID(stored->ParticipantID);
            SetFakeGUID(stored->FakeGUID);
        },
        [] { Save(); });
}

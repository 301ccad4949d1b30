/*
 * Carries a click through a confirmation popup to the deletion and its message. TryModifyData
 * asks, Confirm runs on acceptance and catches errors, and ModifyData resets the chosen store.
 * ModifyData is public and can be called directly, which skips both the question and the message.
 */
#include "ResetDataButton.h"

#include "LocalizedOrEmpty.h"

#include "game/common/DebugUtils.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/research/GUIDUtils.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <exception>
#include <stdexcept>

namespace
{
std::string NewInstallation()
{
    try
    {
        // An exception of another type passes through here and, if it is a std::exception, ends in
        // Confirm's handler.
        return GUIDUtils::GetNewGUID();
    }
    catch (const std::runtime_error& error)
    {
        // Records then carry the profile's placeholder identifier, never the old participant's.
        Log::Error(std::string("No installation identifier made: ") + error.what());
        return Data::Player{}.FakeGUID;
    }
}
} // namespace

void ResetDataButton::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
    DebugUtils::CheckAssign(_button, "_button");
    DebugUtils::CheckAssign(_resetData, "_resetData");
    DebugUtils::CheckAssign(_resetDataDialogue, "_resetDataDialogue");
    DebugUtils::CheckAssign(_notification, "_notification");
}

void ResetDataButton::Subscribe()
{
    if (_button)
    {
        _button->OnClick.AddListener(this, &ResetDataButton::TryModifyData);
    }
}

void ResetDataButton::TryModifyData()
{
    // The popup can outlive this button, so the callback holds a handle and does nothing once the
    // button is gone.
    const Handle<ResetDataButton> self(this);
    PopupManager::PopupConfirmation(
        LocalizedOrEmpty(_resetData), LocalizedOrEmpty(_resetDataDialogue),
        [self]
        {
            if (self)
            {
                self->Confirm();
            }
        },
        nullptr);
}

void ResetDataButton::Confirm()
{
    try
    {
        ModifyData();
    }
    catch (const std::exception& error)
    {
        // The file is still there: saying it was deleted would be false.
        Log::Error(std::string("Reset failed: ") + error.what());
        return;
    }
    if (_notification != nullptr && NotificationManager::Instance() != nullptr)
    {
        NotificationManager::Instance()->EnqueueMessage(_notification, true, true);
    }
}

void ResetDataButton::ModifyData()
{
    // Any value other than Player resets the progress.
    if (_dataToReset == eDataEnum::Player)
    {
        // The identifier is made before Reset is entered, so an exception from making it leaves
        // the profile untouched.
        PlayerData::Reset(NewInstallation());
    }
    else
    {
        GameData::Reset();
    }
}

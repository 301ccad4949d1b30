/*
 * Decides at scene start whether the splash runs or is skipped. A first start stores a new
 * identifier and leaves the panels to the sequencer; a later one goes straight to
 * HandleEndOfUIPanels, the one way out to the next scene. The two prompts reach that same exit
 * through the actions they give to the popup.
 */
#include "SplashManager.h"

#include "LoadingManager.h"
#include "PopupManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/PlayerData.h"
#include "game/research/GUIDUtils.h"

#include <stdexcept>

namespace
{
// A missing text gives an empty string, so the popup shows a blank there and no null pointer is
// followed.
std::string Localized(const SimpleLocalizedText* inText)
{
    return inText != nullptr ? inText->GetLocalizedString() : std::string();
}
} // namespace

void SplashManager::SetTexts(const Texts& inTexts)
{
    _participantIDTitle = inTexts.ParticipantIDTitle;
    _particpantIDBody = inTexts.ParticipantIDBody;
    _yesText = inTexts.YesText;
    _noText = inTexts.NoText;
    _confirmDetailsText = inTexts.ConfirmDetailsText;
    _participantID = inTexts.ParticipantID;
}

void SplashManager::Awake()
{
    DebugUtils::CheckAssign(_sequencer, "_sequencer");
    DebugUtils::CheckAssign(_confirmDetailsText, "_confirmDetailsText");
    DebugUtils::CheckAssign(_participantID, "_participantID");
    DebugUtils::CheckAssign(_participantIDTitle, "_participantIDTitle");
    DebugUtils::CheckAssign(_particpantIDBody, "_particpantIDBody");
    DebugUtils::CheckAssign(_yesText, "_yesText");
    DebugUtils::CheckAssign(_noText, "_noText");
}

void SplashManager::Start()
{
    // The flag is cleared only in HandleEndOfUIPanels, so a Start that still finds it set makes
    // another identifier.
    if (PlayerData::CurrentData.FirstStart)
    {
        try
        {
            PlayerData::SetFakeGUID(GUIDUtils::GetNewGUID());
        }
        catch (const std::runtime_error& error)
        {
            // Records then carry the profile's placeholder identifier; the splash still runs.
            Log::Error(std::string("No installation identifier made: ") + error.what());
        }
    }
    else
    {
        HandleEndOfUIPanels();
    }
    // Raised on both roads, so listeners also run when the next scene has already been requested.
    _onStart.Invoke();
    Time::SetTargetFrameRate(TARGET_FRAME_RATE);
}

void SplashManager::PromptParticipantID()
{
    // The actions run later, when this component may be gone, so they capture a handle and test
    // it.
    Handle<SplashManager> self = this;
    // Without a live popup manager the first action runs at once, and the next panel shows
    // unasked.
    PopupManager::PopupConfirmation(
        Localized(_participantIDTitle), Localized(_particpantIDBody),
        [self]
        {
            if (self && self->_sequencer)
            {
                self->_sequencer->ShowNextPanel();
            }
        },
        [self]
        {
            if (self)
            {
                self->HandleEndOfUIPanels();
            }
        },
        _yesText, _noText);
}

void SplashManager::PromptVerifyParticipantID()
{
    Handle<SplashManager> self = this;
    // A label "ID" and an entry "42" give the description "ID: 42". The null action leaves the
    // return button only closing the popup, and both buttons keep their editor texts.
    PopupManager::PopupConfirmation(
        Localized(_confirmDetailsText),
        Localized(_participantID) + ": " + PlayerData::CurrentData.ShownParticipantID(),
        [self]
        {
            if (self)
            {
                self->HandleEndOfUIPanels();
            }
        },
        nullptr);
}

void SplashManager::HandleEndOfUIPanels()
{
    // Cleared before the load is requested, so the next scene already finds the flag false.
    PlayerData::SetFirstStart(false);
    LoadingManager::LoadScene(_sceneToLoad);
}

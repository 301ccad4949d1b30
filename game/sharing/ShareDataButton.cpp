/*
 * Starts uploads through the ShareDataUpload on the same object, either once the player confirms a
 * popup or straight away when other code calls ShareData. The upload's finish event leads to
 * Popup, which picks a message by outcome. Update compares IsSharing with the state last shown, so
 * the spinner, label and button also follow an upload's end.
 */
#include "ShareDataButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/profile/PlayerData.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/PopupManager.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace
{
// A missing text gives an empty string, so the popup can still be built.
std::string Localized(const SimpleLocalizedText* inText)
{
    return inText != nullptr ? inText->GetLocalizedString() : std::string();
}
} // namespace

void ShareDataButton::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
    _upload = GetGameObject().GetComponent<ShareDataUpload>();
    DebugUtils::CheckAssign(_titleText, "_titleText");
    DebugUtils::CheckAssign(_descriptionText, "_descriptionText");
    DebugUtils::CheckAssign(_participantIDText, "_participantIDText");
    DebugUtils::CheckAssign(_shareDataSuccessMessage, "_shareDataSuccessMessage");
    DebugUtils::CheckAssign(_failedToShareDataMessage, "_failedToShareDataMessage");
    DebugUtils::CheckAssign(_nothingToShareMessage, "_nothingToShareMessage");
    DebugUtils::CheckAssign(_notSetUpMessage, "_notSetUpMessage");
    DebugUtils::CheckAssign(_sentSessionNotKeptMessage, "_sentSessionNotKeptMessage");
    DebugUtils::CheckAssign(_nothingKeptMessage, "_nothingKeptMessage");
    DebugUtils::CheckAssign(_upload, "_upload");
    if (_upload)
    {
        // The listener captures a bare this, so its token is kept for OnDestroy to remove it.
        _finishedToken = _upload->OnShareDataFinished.AddListener([this](eShareDataOutcome inOutcome)
                                                                  { Popup(inOutcome); });
    }
    if (_spinner)
    {
        _spinner->SetActive(false);
    }
}

void ShareDataButton::Start()
{
    if (_button)
    {
        _button->OnClick.AddListener(this, &ShareDataButton::TryShareData);
    }
}

void ShareDataButton::OnDestroy()
{
    if (_upload)
    {
        _upload->OnShareDataFinished.RemoveListener(_finishedToken);
    }
}

void ShareDataButton::TryShareData()
{
    // A press during an upload opens no popup, since ShareData would drop the confirmed request
    // anyway.
    if (IsSharing())
    {
        return;
    }
    // Without an ID there is none to confirm, and the stored "nil" is no text for a person.
    const Data::Player& profile = PlayerData::CurrentData;
    std::string description = Localized(_descriptionText);
    if (profile.HasParticipantID())
    {
        description += "\n\n" + Localized(_participantIDText) + ": " + profile.ParticipantID;
    }
    // The popup may be answered after this component is gone, so the callback tests a handle
    // instead of capturing this.
    const Handle<ShareDataButton> self(this);
    PopupManager::PopupConfirmation(
        Localized(_titleText), description,
        [self]
        {
            if (self)
            {
                self->ShareData(true);
            }
        },
        nullptr);
}

// A call during an upload is dropped, not queued, so the caller has to ask again; RoundUploader
// waits for IsSharing to turn false for this reason.
void ShareDataButton::ShareData(bool inShowNotification)
{
    if (!_upload || IsSharing())
    {
        return;
    }
    _upload->ShareData(inShowNotification);
    // Asks again instead of passing true, so a call that leaves no upload running does not show
    // the sending state.
    ShowSending(IsSharing());
}

void ShareDataButton::Popup(eShareDataOutcome inOutcome)
{
    // Stays null when the outcome's message was not assigned, and then nothing is enqueued.
    NotificationMessage* message = nullptr;
    switch (inOutcome)
    {
    case eShareDataOutcome::Sent:
        message = _shareDataSuccessMessage;
        break;
    case eShareDataOutcome::Failed:
        message = _failedToShareDataMessage;
        break;
    case eShareDataOutcome::NothingToSend:
        message = _nothingToShareMessage;
        break;
    case eShareDataOutcome::NotSetUp:
        message = _notSetUpMessage;
        break;
    case eShareDataOutcome::SentSessionNotKept:
        message = _sentSessionNotKeptMessage;
        break;
    case eShareDataOutcome::NothingKept:
        message = _nothingKeptMessage;
        break;
    }
    if (message != nullptr && NotificationManager::Instance() != nullptr)
    {
        NotificationManager::Instance()->EnqueueMessage(message, false, true);
    }
}

void ShareDataButton::Update()
{
    const bool sending = IsSharing();
    // Acts on a change only, so the label and button are not set again every frame.
    if (sending != _showingSending)
    {
        ShowSending(sending);
    }
    if (sending && _spinner)
    {
        // Scaled by the frame's time, so the speed does not depend on the frame rate: at one turn
        // per second, a frame of 0.25 s takes off a quarter turn, about 1.57 radians.
        _spinnerAngle -=
            2.0f * std::numbers::pi_v<float> * SPINNER_TURNS_PER_SECOND * Time::UnscaledDeltaTime();
        // Drops whole turns, which leaves the rotation the same and stops the angle from growing
        // until a float loses precision. The sign is kept: -6.5 becomes about -0.217.
        _spinnerAngle = std::fmod(_spinnerAngle, 2.0f * std::numbers::pi_v<float>);
        _spinner->LocalRotation = glm::angleAxis(_spinnerAngle, glm::vec3(0.0f, 0.0f, 1.0f));
    }
}

void ShareDataButton::ShowSending(bool inSending)
{
    // Recorded even when there is no spinner, label or button, or Update would call this again
    // every frame.
    _showingSending = inSending;
    if (_spinner)
    {
        _spinner->SetActive(inSending);
    }
    if (_label)
    {
        // The label gets its own original text back when sending ends; without a sending text it
        // keeps what it shows.
        const SimpleLocalizedText* text = inSending ? _sendingText : _label->OriginalLocalizedText();
        if (text != nullptr)
        {
            _label->SetDisplayedText(text);
        }
    }
    if (_button)
    {
        // Looks as it acts: it takes no tap while sending.
        _button->SetInteractable(!inSending);
    }
}

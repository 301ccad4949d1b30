#pragma once

#include "game/research/ShareDataUpload.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class NotificationMessage;
class SimpleLocalizedText;
class SimpleLocalizedTextDisplay;

// The share-data button: asks first, with the participant ID in the question, then uploads every record of
// both record files through the ShareDataUpload on its own object and says in the bar how it ended: sent,
// not sent (no connection), nothing to send, not set up to send, and whether the rounds of this session
// could not be kept.
// While an upload runs nothing else on screen changes, so the button shows a turning spinner and "Sending…",
// and taps on it are ignored until the outcome is in.
class ShareDataButton : public Component
{
public:
    // Reads both record files and starts the upload; with inShowNotification the outcome is shown in the
    // bar. Asked for while an upload of this button runs, it does nothing.
    void ShareData(bool inShowNotification);
    bool IsSharing() const { return _upload && _upload->IsUploading(); }

    // Set up before the object is created (template code), as the editor would.
    void SetTitleText(const SimpleLocalizedText* inText) { _titleText = inText; }
    void SetDescriptionText(const SimpleLocalizedText* inText) { _descriptionText = inText; }
    void SetParticipantIDText(const SimpleLocalizedText* inText) { _participantIDText = inText; }
    void SetShareDataSuccessMessage(NotificationMessage* inMessage) { _shareDataSuccessMessage = inMessage; }
    void SetFailedToShareDataMessage(NotificationMessage* inMessage)
    {
        _failedToShareDataMessage = inMessage;
    }
    void SetNothingToShareMessage(NotificationMessage* inMessage) { _nothingToShareMessage = inMessage; }
    void SetNotSetUpMessage(NotificationMessage* inMessage) { _notSetUpMessage = inMessage; }
    void SetSentSessionNotKeptMessage(NotificationMessage* inMessage)
    {
        _sentSessionNotKeptMessage = inMessage;
    }
    void SetNothingKeptMessage(NotificationMessage* inMessage) { _nothingKeptMessage = inMessage; }
    // What the button shows while it sends: its label's text and a spinner object, turned every frame.
    void SetSendingText(const SimpleLocalizedText* inText) { _sendingText = inText; }
    void SetLabel(Handle<SimpleLocalizedTextDisplay> inLabel) { _label = inLabel; }
    void SetSpinner(Handle<GameObject> inSpinner) { _spinner = inSpinner; }

    // Turns per second of the spinner, on real time.
    static constexpr float SPINNER_TURNS_PER_SECOND = 1.2f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TryShareData();
    void Popup(eShareDataOutcome inOutcome);
    // Shows or hides the sending look.
    void ShowSending(bool inSending);

    const SimpleLocalizedText* _titleText = nullptr;
    const SimpleLocalizedText* _descriptionText = nullptr;
    const SimpleLocalizedText* _participantIDText = nullptr;
    NotificationMessage* _shareDataSuccessMessage = nullptr;
    NotificationMessage* _failedToShareDataMessage = nullptr;
    NotificationMessage* _nothingToShareMessage = nullptr;
    NotificationMessage* _notSetUpMessage = nullptr;
    NotificationMessage* _sentSessionNotKeptMessage = nullptr;
    NotificationMessage* _nothingKeptMessage = nullptr;
    const SimpleLocalizedText* _sendingText = nullptr;
    Handle<Button> _button;
    Handle<ShareDataUpload> _upload;
    Handle<SimpleLocalizedTextDisplay> _label;
    Handle<GameObject> _spinner;
    ListenerToken _finishedToken;
    bool _showingSending = false;
    float _spinnerAngle = 0.0f;
};

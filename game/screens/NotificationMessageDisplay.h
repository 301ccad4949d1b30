#pragma once

#include "NotificationMessage.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/ObjectAnimator.h"

// One shown notification: its text (typed in or set at once), its picture, and a button whose tap dismisses
// it. It dismisses itself after the message's duration; both clocks are real time, so a paused game still
// sees its messages come and go.
class NotificationMessageDisplay : public Component
{
public:
    static constexpr float REMOVAL_DELAY = 0.25f;

    bool UseAnimation = true;
    NotificationMessage* Message = nullptr;

    bool Dismissed() const { return _dismissed; }
    // Shows the message; the manager calls it when the message's lane is free.
    void Display();
    // Takes the message away without its dismissal callback: what it led to is not wanted any more (the
    // player left the task behind its tutorial).
    void Withdraw();

    // Set up before the object is created (template code), as the editor would. The picture is an emoji,
    // drawn by a label.
    void SetParts(TextLabel* inText, TextLabel* inImage, Button* inButton, ObjectAnimator* inAnimator);

protected:
    void Awake() override;

private:
    // Dismisses once: the callback, the fade-out, and the object's removal a little later.
    void TryDismiss();
    void Close(bool inRunCallback);

    bool _dismissed = false;
    Handle<TextLabel> _text;
    Handle<TextLabel> _image;
    Handle<Button> _button;
    Handle<ObjectAnimator> _uiAnimator;
};

#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/common/AbstractDataModifier.h"
#include "game/profile/eDataEnum.h"

class NotificationMessage;
class SimpleLocalizedText;

// Deletes the progress or the profile after a confirmation and says so in a full-screen message. The store
// goes back to its defaults at once, so the deletion holds: a later change writes a fresh record, never the
// old values. A profile reset starts a new installation identifier at once, so that the rounds played after
// it are not filed under the old participant's installation.
class ResetDataButton : public AbstractDataModifier
{
public:
    void Subscribe() override;
    void ModifyData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetDataToReset(eDataEnum inDataToReset) { _dataToReset = inDataToReset; }
    void SetResetData(const SimpleLocalizedText* inText) { _resetData = inText; }
    void SetResetDataDialogue(const SimpleLocalizedText* inText) { _resetDataDialogue = inText; }
    void SetNotification(NotificationMessage* inNotification) { _notification = inNotification; }

protected:
    void Awake() override;

private:
    void TryModifyData();
    void Confirm();

    eDataEnum _dataToReset = eDataEnum::Game;
    Handle<Button> _button;
    const SimpleLocalizedText* _resetData = nullptr;
    const SimpleLocalizedText* _resetDataDialogue = nullptr;
    NotificationMessage* _notification = nullptr;
};

#pragma once

#include "NotificationMessage.h"

#include "engine/core/Component.h"

// Tells the player over the whole screen, once per failure, that a result could not be saved and waits in
// memory until it can be (a full phone): the game goes on, and the player knows to make room and keep the
// game open.
class SaveFailureMessage : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetMessage(NotificationMessage* inMessage) { _message = inMessage; }

protected:
    void Awake() override;
    void Update() override;

private:
    NotificationMessage* _message = nullptr;
};

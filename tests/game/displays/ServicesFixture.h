#pragma once

#include "WidgetFixture.h"

#include "game/screens/NotificationManager.h"
#include "game/screens/NotificationMessageDisplay.h"
#include "scenes/templates/NotificationTemplate.h"
#include "scenes/templates/PopupTemplate.h"

#include <string>
#include <vector>

// A widget scene with the game's popup and notification services, for the components that ask first and
// say what happened after.
class ServicesTest : public WidgetTest
{
protected:
    static inline const std::string POPUP_CARD = "Popup/Popup Canvas/Panel/Content/Card";
    static inline const std::string CONFIRM = POPUP_CARD + "/Confirm";
    static inline const std::string RETURN = POPUP_CARD + "/Return";

    void SetUp() override
    {
        WidgetTest::SetUp();
        PopupTemplate::Build(TheScene());
        NotificationTemplate::Build(TheScene());
        Frame();
    }

    // The messages queued or on show, in the order queued.
    std::vector<const NotificationMessage*> Messages()
    {
        std::vector<const NotificationMessage*> messages;
        for (GameObject* child :
             Object(std::string(NotificationTemplate::ROOT) + "/" + NotificationTemplate::CONTAINER)
                 ->Children())
        {
            if (auto* display = child->GetComponent<NotificationMessageDisplay>())
            {
                messages.push_back(display->Message);
            }
        }
        return messages;
    }

    // Lets the popup's closing end, so the next popup may be shown.
    void LetThePopupClose() { RunFor(1.0f); }

    static NotificationMessage* MessageAsset(const std::string& inId)
    {
        return &AssetStore::Get<NotificationMessage>(inId);
    }
};

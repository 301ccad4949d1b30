#pragma once

#include "engine/core/Asset.h"

#include <functional>
#include <string>

class SimpleLocalizedText;

// A message for the notification lanes, made in data; its text is a localized text asset and its picture an
// emoji:
//   { "NotificationMessage": [ { "id": "DataSent", "Text": "Message_DataSent", "Sprite": "📤", "Duration": 3 }
//   ]
//   }
// The two callbacks are plain fields of the shared asset: an assignment replaces the earlier one and stays
// for every later showing of the message.
class NotificationMessage : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "NotificationMessage";

    std::string Sprite;
    // Seconds of real time the message stays before it dismisses itself.
    float Duration = 3.0f;
    std::function<void()> OnDisplayed;
    std::function<void()> OnDismissed;

    // The text in the display language of this moment; empty without a text.
    std::string Text() const;
    void SetText(const SimpleLocalizedText* inText) { _text = inText; }

    void Load(const AssetFields& inFields) override;

private:
    const SimpleLocalizedText* _text = nullptr;
};

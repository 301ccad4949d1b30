/*
 * Looks the text up anew on each call rather than storing it, and loads the fields from asset
 * data, where an absent Duration keeps its present value.
 */
#include "NotificationMessage.h"

#include "engine/core/AssetFields.h"
#include "game/localization/SimpleLocalizedText.h"

std::string NotificationMessage::Text() const
{
    return _text != nullptr ? _text->GetLocalizedString() : std::string();
}

void NotificationMessage::Load(const AssetFields& inFields)
{
    inFields.GetReference("Text", _text);
    Sprite = inFields.GetOr<std::string>("Sprite", "");
    Duration = inFields.GetOr("Duration", Duration);
}

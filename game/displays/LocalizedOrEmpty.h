#pragma once

#include "game/localization/SimpleLocalizedText.h"

#include <string>

// The text in the display language of this moment; an unassigned text (already reported at creation) reads
// as empty.
inline std::string LocalizedOrEmpty(const SimpleLocalizedText* inText)
{
    return inText != nullptr ? inText->GetLocalizedString() : std::string();
}

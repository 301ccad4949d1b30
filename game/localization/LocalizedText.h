#pragma once

#include "game/profile/eLanguage.h"

#include <string>

// One language's entry of a localized text. Name is an authoring label only; lookups go by Language.
struct LocalizedText
{
    std::string Name;
    eLanguage Language = eLanguage::English;
    // Empty when unset.
    std::string Text;
};

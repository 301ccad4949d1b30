#pragma once

#include "game/profile/eLanguage.h"

#include <optional>
#include <string>
#include <string_view>

class AssetFields;

// The enumerator names of eLanguage as the asset files write them ("English", ...).
class LanguageNames
{
public:
    static std::optional<eLanguage> Parse(std::string_view inName);
    // The enumerator name; a value outside the enumeration gives its decimal digits.
    static std::string NameOf(eLanguage inLanguage);
    // A required field holding a language's name; an unknown name is an AssetError naming the field.
    static eLanguage Read(const AssetFields& inFields, const std::string& inField);
};

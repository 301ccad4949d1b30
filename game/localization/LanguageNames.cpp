/*
 * Translates between eLanguage values and their names by walking the enumeration from 0, so the
 * values must run without gaps. Read builds on Parse and turns an unmatched name into a load
 * failure.
 */
#include "LanguageNames.h"

#include "engine/core/AssetFields.h"

std::optional<eLanguage> LanguageNames::Parse(std::string_view inName)
{
    for (int value = 0; value < EnumValueCount(eLanguage{}); ++value)
    {
        const auto language = static_cast<eLanguage>(value);
        // An exact, case-sensitive comparison: "english" does not match "English".
        if (inName == EnumName(language))
        {
            return language;
        }
    }
    return std::nullopt;
}

std::string LanguageNames::NameOf(eLanguage inLanguage)
{
    const int value = static_cast<int>(inLanguage);
    if (value >= 0 && value < EnumValueCount(eLanguage{}))
    {
        return EnumName(inLanguage);
    }
    return std::to_string(value);
}

eLanguage LanguageNames::Read(const AssetFields& inFields, const std::string& inField)
{
    const std::string name = inFields.Get<std::string>(inField);
    const std::optional<eLanguage> language = Parse(name);
    if (!language)
    {
        inFields.Fail(inField, "unknown language '" + name + "' (expected English, Chinese, Malay or Tamil)");
    }
    // Relies on Fail not returning, since an empty optional must not be dereferenced.
    return *language;
}

/*
 * Fills a language from its data fields and converts its icon between UTF-8 and a single UTF-16
 * unit.
 */
#include "Language.h"

#include "LanguageNames.h"
#include "SimpleLocalizedText.h"

#include "engine/core/AssetFields.h"
#include "engine/core/Utf8.h"
#include "game/common/ColorField.h"
#include "game/taskassets/WordPool.h"

namespace
{
char16_t ReadIcon(const AssetFields& inFields, const std::string& inField, char16_t inDefault)
{
    if (!inFields.Has(inField))
    {
        return inDefault;
    }
    const std::u16string icon = Utf8::ToUtf16(inFields.Get<std::string>(inField));
    // A character outside the plane takes two UTF-16 units and an empty field none, so both fail
    // the size test; U+FFFD is the Unicode replacement character, which stands for undecodable
    // text.
    if (icon.size() != 1 || icon[0] == u'\uFFFD')
    {
        inFields.Fail(inField, "an icon is exactly one character of the Basic Multilingual Plane");
    }
    return icon[0];
}
} // namespace

std::string Language::LanguageIconText() const
{
    return Utf8::FromUtf16(std::u16string(1, _languageIcon));
}

void Language::Load(const AssetFields& inFields)
{
    _language = LanguageNames::Read(inFields, "Language");
    // A missing field gives the dash, but a present and empty one is an error.
    _languageIcon = ReadIcon(inFields, "LanguageIcon", u'-');
    _languageName = inFields.Get<std::string>("LanguageName");
    inFields.GetReference("LocalizedLanguageName", _localizedLanguageName);
    _languageColor = ReadColorField(inFields, "LanguageColor", Color{});
    inFields.GetReferences("WordPools", _wordPool);
}

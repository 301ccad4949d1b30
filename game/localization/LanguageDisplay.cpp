/*
 * Passes a language's name, icon and colour on to three separate parts of a button. SetParts
 * supplies the parts, Awake checks them, and each setter skips a part that is missing.
 */
#include "LanguageDisplay.h"

#include "engine/core/Utf8.h"
#include "game/common/DebugUtils.h"

void LanguageDisplay::SetParts(TextLabel* inLanguageName, TextLabel* inLanguageChar, Image* inLanguageImage)
{
    _languageName = inLanguageName;
    _languageChar = inLanguageChar;
    _languageImage = inLanguageImage;
}

void LanguageDisplay::Awake()
{
    DebugUtils::CheckAssign(_languageChar, "_languageChar");
    DebugUtils::CheckAssign(_languageName, "_languageName");
    DebugUtils::CheckAssign(_languageImage, "_languageImage");
}

void LanguageDisplay::SetLanguageName(const std::string& inLanguageName)
{
    if (_languageName)
    {
        _languageName->SetText(inLanguageName);
    }
}

void LanguageDisplay::SetLanguageChar(char16_t inLanguageChar)
{
    if (_languageChar)
    {
        // The label takes UTF-8, so the unit is wrapped in a string of length one and converted;
        // half of a surrogate pair would not make a character.
        _languageChar->SetText(Utf8::FromUtf16(std::u16string(1, inLanguageChar)));
    }
}

void LanguageDisplay::SetLanguageColor(const Color& inLanguageColor)
{
    if (_languageImage)
    {
        _languageImage->SetColor(inLanguageColor);
    }
}

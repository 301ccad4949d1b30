/*
 * Folds text byte by byte with the C library, casting through unsigned char because toupper and
 * tolower are undefined for negative values; equality compares two folded copies, so it allocates
 * twice.
 */
#include "AsciiText.h"

#include <cctype>

std::string AsciiText::Upper(std::string_view inText)
{
    std::string upper(inText);
    for (char& character : upper)
    {
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    }
    return upper;
}

std::string AsciiText::Lower(std::string_view inText)
{
    std::string lower(inText);
    for (char& character : lower)
    {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return lower;
}

bool AsciiText::EqualsIgnoreCase(std::string_view inLeft, std::string_view inRight)
{
    return Upper(inLeft) == Upper(inRight);
}

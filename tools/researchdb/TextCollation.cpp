#include "TextCollation.h"

#include "TextCodec.h"

namespace
{
// Simple lower-case mapping of the scripts that have case in the languages around the research data.
char32_t Folded(char32_t inCode)
{
    bool latin1Upper = inCode >= 0xC0 && inCode <= 0xDE && inCode != 0xD7;
    if ((inCode >= 'A' && inCode <= 'Z') || latin1Upper)
    {
        return inCode + 0x20;
    }
    if (inCode == 0x178) // Ÿ
    {
        return 0xFF;
    }
    // Latin Extended-A pairs an upper-case letter with the lower-case one after it; the pairs shift by one
    // between U+0138 and U+0149 and again from U+0178.
    // İ and ı (U+0130, U+0131) are no pair.
    bool evenPair =
        (inCode >= 0x100 && inCode <= 0x137 && inCode != 0x130) || (inCode >= 0x14A && inCode <= 0x177);
    bool oddPair = (inCode >= 0x139 && inCode <= 0x148) || (inCode >= 0x179 && inCode <= 0x17E);
    if ((evenPair && inCode % 2 == 0) || (oddPair && inCode % 2 == 1))
    {
        return inCode + 1;
    }
    if ((inCode >= 0x391 && inCode <= 0x3A9 && inCode != 0x3A2) || (inCode >= 0x410 && inCode <= 0x42F))
    {
        return inCode + 0x20; // Greek, Cyrillic
    }
    if (inCode >= 0x400 && inCode <= 0x40F)
    {
        return inCode + 0x50; // Cyrillic Ѐ..Џ
    }
    return inCode;
}

char32_t NextFolded(std::string_view inText, size_t& ioPosition)
{
    return ioPosition < inText.size() ? Folded(TextCodec::NextCodePoint(inText, ioPosition)) : U' ';
}
} // namespace

int TextCollation::Compare(std::string_view inLeft, std::string_view inRight)
{
    size_t left = 0;
    size_t right = 0;
    while (left < inLeft.size() || right < inRight.size())
    {
        char32_t leftCode = NextFolded(inLeft, left);
        char32_t rightCode = NextFolded(inRight, right);
        if (leftCode != rightCode)
        {
            return leftCode < rightCode ? -1 : 1;
        }
    }
    return 0;
}

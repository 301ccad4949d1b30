#include "Utf8.h"

char32_t Utf8::Next(std::string_view inText, size_t& ioOffset)
{
    const auto byteAt = [&](size_t inIndex) { return static_cast<unsigned char>(inText[inIndex]); };
    const unsigned char lead = byteAt(ioOffset);
    int length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
    {
        ++ioOffset;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    }
    else
    {
        ++ioOffset;
        return REPLACEMENT;
    }
    if (ioOffset + length > inText.size())
    {
        ++ioOffset;
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i)
    {
        const unsigned char continuation = byteAt(ioOffset + i);
        if ((continuation & 0xC0) != 0x80)
        {
            ++ioOffset;
            return REPLACEMENT;
        }
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        ++ioOffset;
        return REPLACEMENT;
    }
    ioOffset += length;
    return codePoint;
}

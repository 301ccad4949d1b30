/*
 * Converts between UTF-8, code points and UTF-16. SequenceLength alone decides what is well
 * formed; Next relies on it to decode without further checks, and ToUtf16 loops over Next. In the
 * other direction FromUtf16 joins surrogate pairs and hands each code point to Append, which
 * replaces what UTF-8 cannot hold.
 */
#include "Utf8.h"

namespace
{
bool IsContinuation(std::string_view inText, size_t inIndex, unsigned char inLow = 0x80,
                    unsigned char inHigh = 0xBF)
{
    // An index past the end counts as no continuation, so a sequence cut off by the end of the
    // text is ill-formed and callers need no length check.
    if (inIndex >= inText.size())
    {
        return false;
    }
    const auto byte = static_cast<unsigned char>(inText[inIndex]);
    return byte >= inLow && byte <= inHigh;
}

bool IsSurrogate(char32_t inUnit)
{
    return inUnit >= 0xD800 && inUnit <= 0xDFFF;
}
} // namespace

size_t Utf8::SequenceLength(std::string_view inText, size_t inIndex)
{
    // The caller must pass an index inside the text; it is not checked here.
    const auto lead = static_cast<unsigned char>(inText[inIndex]);
    const size_t i = inIndex + 1;
    if (lead < 0x80)
    {
        return 1;
    }
    // The second byte's range rules out the overlong forms, the surrogates and what lies above U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        return IsContinuation(inText, i) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        // E0 80 to E0 9F would be overlong, as such values fit two bytes, and ED A0 to ED BF would
        // encode the surrogates from U+D800.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return IsContinuation(inText, i, low, high) && IsContinuation(inText, i + 1) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        // F0 90 starts at U+10000, the first value that needs four bytes, and F4 8F ends at
        // U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return IsContinuation(inText, i, low, high) && IsContinuation(inText, i + 1) &&
                       IsContinuation(inText, i + 2)
                   ? 4
                   : 0;
    }
    return 0;
}

char32_t Utf8::Next(std::string_view inText, size_t& ioOffset)
{
    const size_t length = SequenceLength(inText, ioOffset);
    if (length == 0)
    {
        // Only one byte is skipped, so E2 82 followed by "A" gives two replacements and then the
        // "A", which is not swallowed.
        ++ioOffset;
        return REPLACEMENT;
    }
    const auto byteAt = [&](size_t inIndex)
    { return static_cast<unsigned char>(inText[ioOffset + inIndex]); };
    // Indexed by sequence length: the mask strips the length marker from the lead byte. For E2 82
    // AC the lead gives 2, the next byte makes it 0x82, and the last makes it 0x20AC.
    constexpr unsigned char LEAD_BITS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t codePoint = byteAt(0) & LEAD_BITS[length];
    for (size_t i = 1; i < length; ++i)
    {
        codePoint = (codePoint << 6) | (byteAt(i) & 0x3F);
    }
    ioOffset += length;
    return codePoint;
}

void Utf8::Append(std::string& ioText, char32_t inCodePoint)
{
    // Replaced before encoding, so the bytes appended are well-formed whatever the caller passes.
    if (inCodePoint > 0x10FFFF || IsSurrogate(inCodePoint))
    {
        inCodePoint = REPLACEMENT;
    }
    if (inCodePoint < 0x80)
    {
        ioText.push_back(static_cast<char>(inCodePoint));
    }
    else if (inCodePoint < 0x800)
    {
        ioText.push_back(static_cast<char>(0xC0 | (inCodePoint >> 6)));
        ioText.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    }
    else if (inCodePoint < 0x10000)
    {
        ioText.push_back(static_cast<char>(0xE0 | (inCodePoint >> 12)));
        ioText.push_back(static_cast<char>(0x80 | ((inCodePoint >> 6) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    }
    else
    {
        ioText.push_back(static_cast<char>(0xF0 | (inCodePoint >> 18)));
        ioText.push_back(static_cast<char>(0x80 | ((inCodePoint >> 12) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | ((inCodePoint >> 6) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    }
}

std::u16string Utf8::ToUtf16(std::string_view inText)
{
    std::u16string wide;
    // Enough for any input: one to three bytes give one unit, four bytes give two, and an
    // ill-formed byte gives one.
    wide.reserve(inText.size());
    size_t offset = 0;
    while (offset < inText.size())
    {
        char32_t codePoint = Next(inText, offset);
        if (codePoint >= 0x10000)
        {
            // The 20 bits left after the subtraction are split in half: U+1F600 leaves 0xF600,
            // which gives D83D and DE00.
            codePoint -= 0x10000;
            wide.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        }
        else
        {
            wide.push_back(static_cast<char16_t>(codePoint));
        }
    }
    return wide;
}

std::string Utf8::FromUtf16(std::u16string_view inText)
{
    std::string text;
    text.reserve(inText.size());
    for (size_t i = 0; i < inText.size(); ++i)
    {
        const char32_t unit = inText[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < inText.size() && inText[i + 1] >= 0xDC00 &&
            inText[i + 1] <= 0xDFFF)
        {
            // The increment consumes the low half, so the loop does not meet it again as a lone
            // surrogate.
            Append(text, 0x10000 + ((unit - 0xD800) << 10) + (inText[++i] - 0xDC00));
        }
        else
        {
            Append(text, unit);
        }
    }
    return text;
}

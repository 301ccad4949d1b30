/*
 * Converts between the two encodings one code point at a time. Neither direction reports an error:
 * where a sequence is judged malformed, U+FFFD takes its place and conversion carries on behind
 * it.
 */
#include "engine/sql/Utf16Text.h"

namespace
{
constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads one code point and moves ioOffset past the bytes used, at least one, so the caller's loop
// always ends. ioOffset must be below the text's size.
char32_t NextCodePoint(std::string_view inText, size_t& ioOffset)
{
    auto byteAt = [&](size_t inIndex) { return static_cast<unsigned char>(inText[inIndex]); };
    unsigned char lead = byteAt(ioOffset++);
    if (lead < 0x80)
    {
        return lead;
    }
    // How many continuation bytes the lead calls for. 0x80 to 0xC1 cannot start a sequence and
    // give -1.
    int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0)
    {
        return REPLACEMENT;
    }
    // Keeps the lead's payload bits: E2 82 AC starts as 2, grows to 0x82 and ends as 0x20AC.
    char32_t codePoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i)
    {
        if (ioOffset >= inText.size() || (byteAt(ioOffset) & 0xC0) != 0x80)
        {
            // The byte that broke the sequence is not consumed, so C3 41 gives U+FFFD and then
            // 'A'.
            return REPLACEMENT;
        }
        codePoint = (codePoint << 6) | (byteAt(ioOffset++) & 0x3F);
    }
    // Catches longer spellings of small values, such as E0 80 80 for zero, which the lead byte
    // alone does not reveal.
    bool overlong = (extra == 2 && codePoint < 0x800) || (extra == 3 && codePoint < 0x10000);
    bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return overlong || surrogate || codePoint > 0x10FFFF ? REPLACEMENT : codePoint;
}

void AppendUtf8(std::string& ioText, char32_t inCodePoint)
{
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
} // namespace

std::u16string Utf16Text::FromUtf8(std::string_view inText)
{
    std::u16string wide;
    // Enough for any input, since a code point never takes more UTF-16 units than UTF-8 bytes.
    wide.reserve(inText.size());
    size_t offset = 0;
    while (offset < inText.size())
    {
        char32_t codePoint = NextCodePoint(inText, offset);
        if (codePoint >= 0x10000)
        {
            // U+1F600 leaves 0xF600, whose upper bits (0x3D) give D83D and lower ten (0x200) give
            // DE00.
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

std::string Utf16Text::ToUtf8(std::u16string_view inText)
{
    std::string text;
    text.reserve(inText.size());
    for (size_t i = 0; i < inText.size(); ++i)
    {
        char32_t unit = inText[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < inText.size() && inText[i + 1] >= 0xDC00 &&
            inText[i + 1] <= 0xDFFF)
        {
            // The increment consumes the low surrogate along with the high one.
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (inText[++i] - 0xDC00));
        }
        else
        {
            // A surrogate without its partner has no valid UTF-8 form.
            AppendUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? REPLACEMENT : unit);
        }
    }
    return text;
}

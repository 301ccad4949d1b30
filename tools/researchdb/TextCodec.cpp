/*
 * Converts text between UTF-8, UTF-16LE and Windows-1252, with single code points as the common
 * middle form. The conversions from UTF-8 read through NextCodePoint, and those to UTF-8 write
 * through AppendUtf8. Bad input is replaced and the conversion goes on, so callers get a result
 * without an error sign. No state is kept between calls.
 */
#include "TextCodec.h"

#include <array>

namespace
{
constexpr char32_t REPLACEMENT = 0xFFFD;

// Windows-1252 0x80..0x9F; zero marks the five unassigned bytes.
constexpr std::array<char32_t, 32> CP1252_HIGH = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Cp1252Decode(unsigned char inByte)
{
    if (inByte >= 0x80 && inByte <= 0x9F)
    {
        // Byte 0x80 gives U+20AC, while the unassigned 0x81 gives a question mark.
        char32_t mapped = CP1252_HIGH[inByte - 0x80];
        return mapped == 0 ? U'?' : mapped;
    }
    return inByte;
}

int Cp1252Encode(char32_t inCodePoint)
{
    // These ranges have the same value in both sets. U+0080 to U+009F are left out because the
    // code page uses those bytes for other characters.
    if (inCodePoint < 0x80 || (inCodePoint >= 0xA0 && inCodePoint <= 0xFF))
    {
        return static_cast<int>(inCodePoint);
    }
    for (size_t i = 0; i < CP1252_HIGH.size(); ++i)
    {
        if (CP1252_HIGH[i] != 0 && CP1252_HIGH[i] == inCodePoint)
        {
            // The table index is the distance from 0x80: U+2019 sits at index 18 and becomes byte
            // 0x92.
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}
} // namespace

void TextCodec::AppendUtf8(std::string& outText, char32_t inCodePoint)
{
    // Surrogates are not characters of their own and have no valid UTF-8 form, so a lone half from
    // UTF-16 input ends up here as U+FFFD.
    if (inCodePoint > 0x10FFFF || (inCodePoint >= 0xD800 && inCodePoint <= 0xDFFF))
    {
        inCodePoint = REPLACEMENT;
    }
    if (inCodePoint < 0x80)
    {
        outText.push_back(static_cast<char>(inCodePoint));
    }
    else if (inCodePoint < 0x800)
    {
        outText.push_back(static_cast<char>(0xC0 | (inCodePoint >> 6)));
        outText.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    }
    else if (inCodePoint < 0x10000)
    {
        // Splits the value into 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        outText.push_back(static_cast<char>(0xE0 | (inCodePoint >> 12)));
        outText.push_back(static_cast<char>(0x80 | ((inCodePoint >> 6) & 0x3F)));
        outText.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    }
    else
    {
        outText.push_back(static_cast<char>(0xF0 | (inCodePoint >> 18)));
        outText.push_back(static_cast<char>(0x80 | ((inCodePoint >> 12) & 0x3F)));
        outText.push_back(static_cast<char>(0x80 | ((inCodePoint >> 6) & 0x3F)));
        outText.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    }
}

char32_t TextCodec::NextCodePoint(std::string_view inUtf8, size_t& ioPosition)
{
    auto byteAt = [&](size_t inIndex) { return static_cast<unsigned char>(inUtf8[inIndex]); };
    // The caller must pass a position inside the text. The lead byte is consumed even when it is
    // bad, so loops over the text always move on.
    unsigned char lead = byteAt(ioPosition++);
    if (lead < 0x80)
    {
        return lead;
    }
    int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0)
    {
        return REPLACEMENT;
    }
    // Keeps the payload bits of the lead byte: five for one extra byte, four for two, three for
    // three.
    char32_t codePoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i)
    {
        // The offending byte is not consumed, so it starts the next code point: E2 41 yields
        // U+FFFD and then the letter A.
        if (ioPosition >= inUtf8.size() || (byteAt(ioPosition) & 0xC0) != 0x80)
        {
            return REPLACEMENT;
        }
        codePoint = (codePoint << 6) | (byteAt(ioPosition++) & 0x3F);
    }
    // Refuses values that fit a shorter form, such as E0 80 80 for zero. Two-byte sequences need
    // no test, because leads C0 and C1 were refused above.
    bool overlong = (extra == 2 && codePoint < 0x800) || (extra == 3 && codePoint < 0x10000);
    return overlong ? REPLACEMENT : codePoint;
}

std::string TextCodec::Utf16LeToUtf8(std::string_view inBytes)
{
    std::string text;
    text.reserve(inBytes.size());
    auto unitAt = [&](size_t inIndex)
    {
        return static_cast<char32_t>(static_cast<unsigned char>(inBytes[inIndex]) |
                                     (static_cast<unsigned char>(inBytes[inIndex + 1]) << 8));
    };
    size_t units = inBytes.size() / 2;
    for (size_t i = 0; i < units; ++i)
    {
        char32_t unit = unitAt(i * 2);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units)
        {
            char32_t low = unitAt((i + 1) * 2);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which
                // is U+1F600.
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // A high half without its partner comes here alone; the unit after it is read on its own
        // in the next round.
        AppendUtf8(text, unit);
    }
    // A leftover odd byte cannot form a unit, but still leaves a visible mark in the result.
    if (inBytes.size() % 2 != 0)
    {
        AppendUtf8(text, REPLACEMENT);
    }
    return text;
}

std::string TextCodec::Utf8ToUtf16Le(std::string_view inUtf8)
{
    std::string bytes;
    bytes.reserve(inUtf8.size() * 2);
    auto appendUnit = [&](char32_t inUnit)
    {
        bytes.push_back(static_cast<char>(inUnit & 0xFF));
        bytes.push_back(static_cast<char>((inUnit >> 8) & 0xFF));
    };
    size_t position = 0;
    while (position < inUtf8.size())
    {
        char32_t codePoint = NextCodePoint(inUtf8, position);
        if (codePoint >= 0x10000)
        {
            // The 20 bits left after the subtraction fill the two halves: U+1F600 leaves 0xF600,
            // giving D83D and DE00.
            codePoint -= 0x10000;
            appendUnit(0xD800 + (codePoint >> 10));
            appendUnit(0xDC00 + (codePoint & 0x3FF));
        }
        else
        {
            appendUnit(codePoint);
        }
    }
    return bytes;
}

std::string TextCodec::Cp1252ToUtf8(std::string_view inBytes)
{
    std::string text;
    text.reserve(inBytes.size());
    for (char byte : inBytes)
    {
        AppendUtf8(text, Cp1252Decode(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string TextCodec::Utf8ToCp1252(std::string_view inUtf8)
{
    std::string bytes;
    bytes.reserve(inUtf8.size());
    size_t position = 0;
    while (position < inUtf8.size())
    {
        int encoded = Cp1252Encode(NextCodePoint(inUtf8, position));
        // Malformed UTF-8 also ends as a question mark, since U+FFFD has no place in the code
        // page.
        bytes.push_back(encoded < 0 ? '?' : static_cast<char>(encoded));
    }
    return bytes;
}

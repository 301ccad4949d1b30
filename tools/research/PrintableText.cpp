/*
 * Rewrites control characters as visible codes in one pass over the bytes, which both public
 * functions share; they differ only in the characters they let through.
 */
#include "PrintableText.h"

#include <cstdio>

namespace
{
std::string Escaped(std::string_view inText, std::string_view inKept)
{
    std::string escaped;
    escaped.reserve(inText.size());
    for (size_t i = 0; i < inText.size(); ++i)
    {
        // Unsigned, because with a signed char every byte from 0x80 up would be negative and count
        // as below 0x20.
        const auto byte = static_cast<unsigned char>(inText[i]);
        const auto next = i + 1 < inText.size() ? static_cast<unsigned char>(inText[i + 1]) : 0;
        char code[8];
        if ((byte < 0x20 || byte == 0x7F) && inKept.find(static_cast<char>(byte)) == std::string_view::npos)
        {
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            escaped += code;
        }
        else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F)
        {
            // UTF-8 writes these characters as 0xC2 and then their own code, so the second byte
            // alone gives the number; it is skipped below so that it is not written twice.
            std::snprintf(code, sizeof code, "\\u%04x", next);
            escaped += code;
            ++i;
        }
        else
        {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}
} // namespace

std::string PrintableText::ForTerminal(std::string_view inText)
{
    return Escaped(inText, {});
}

std::string PrintableText::ForDocument(std::string_view inText)
{
    return Escaped(inText, "\t\r\n");
}

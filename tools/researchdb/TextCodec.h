#pragma once

#include <string>
#include <string_view>

// Text conversions of the wire: UCS-2/UTF-16LE for NVARCHAR and SQL text, Windows-1252 for VARCHAR
// (the code page of the server's collation). Malformed input becomes U+FFFD rather than an error.
class TextCodec
{
public:
    static std::string Utf16LeToUtf8(std::string_view inBytes);
    static std::string Utf8ToUtf16Le(std::string_view inUtf8);
    static std::string Cp1252ToUtf8(std::string_view inBytes);
    // Characters outside the code page become '?', as SQL Server stores them in a VARCHAR.
    static std::string Utf8ToCp1252(std::string_view inUtf8);
    static std::string ThroughCp1252(std::string_view inUtf8) { return Cp1252ToUtf8(Utf8ToCp1252(inUtf8)); }
    static size_t CountUtf16Units(std::string_view inUtf8) { return Utf8ToUtf16Le(inUtf8).size() / 2; }
    // Decodes one code point at inPosition and advances it; malformed input gives U+FFFD.
    static char32_t NextCodePoint(std::string_view inUtf8, size_t& ioPosition);

private:
    static void AppendUtf8(std::string& outText, char32_t inCodePoint);
};

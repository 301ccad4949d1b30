#pragma once

#include <string>
#include <string_view>

// UTF-8 for the whole program: decoding for the text renderer and the input fields, checking for the JSON
// writer, and UTF-16 for the database's wide calls. Ill-formed input (a stray byte, a cut sequence, an
// overlong form, a surrogate, a code point above U+10FFFF) becomes U+FFFD one byte at a time, so every reader
// sees the same text.
class Utf8
{
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The length of the well-formed sequence that starts at inIndex, or 0 when none does.
    static size_t SequenceLength(std::string_view inText, size_t inIndex);

    // Decodes the code point at ioOffset and moves past it; an ill-formed byte gives REPLACEMENT and moves
    // one byte, so decoding always advances.
    static char32_t Next(std::string_view inText, size_t& ioOffset);

    static void Append(std::string& ioText, char32_t inCodePoint);

    static std::u16string ToUtf16(std::string_view inText);
    // A lone surrogate becomes REPLACEMENT.
    static std::string FromUtf16(std::u16string_view inText);
};

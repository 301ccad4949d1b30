#pragma once

#include <string_view>

class Utf8
{
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // Decodes the code point at ioOffset and moves past it; a malformed sequence gives REPLACEMENT and
    // moves one byte, so decoding always advances.
    static char32_t Next(std::string_view inText, size_t& ioOffset);
};

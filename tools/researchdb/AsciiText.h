#pragma once

#include <string>
#include <string_view>

// Case folding for names: T-SQL names and keywords compare without regard to ASCII case.
class AsciiText
{
public:
    static std::string Upper(std::string_view inText);
    static std::string Lower(std::string_view inText);
    static bool EqualsIgnoreCase(std::string_view inLeft, std::string_view inRight);
};

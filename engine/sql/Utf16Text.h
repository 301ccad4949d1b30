#pragma once

#include <string>
#include <string_view>

// UTF-8 to UTF-16 and back, for ODBC's wide calls. Malformed input becomes U+FFFD.
class Utf16Text
{
public:
    static std::u16string FromUtf8(std::string_view inText);
    static std::string ToUtf8(std::u16string_view inText);
};

#pragma once

#include <string>
#include <string_view>

// Text for HTML and SVG: every character that could start markup or end an attribute is escaped, so a word or
// an identifier from a record always shows as text. Control characters show escaped (\x00).
class HtmlText
{
public:
    static std::string Escape(std::string_view inText);
};

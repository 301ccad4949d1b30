#pragma once

#include <string>
#include <string_view>

// Record text as a researcher's screen may show it: a participant's text must not steer a terminal (colour,
// overwrite or hide lines) nor hide in a table. Control characters are written as \x1b, a C1 control of
// UTF-8 as \u009b; every other byte stays as it is.
class PrintableText
{
public:
    // For a terminal line: every control character, line breaks and tabs included.
    static std::string ForTerminal(std::string_view inText);
    // For a document (CSV, HTML): every control character except tab, carriage return and line feed, which
    // a document's own rules already handle.
    static std::string ForDocument(std::string_view inText);
};

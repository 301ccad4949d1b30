#pragma once

#include <string>

// The system clipboard (SDL's), for handing text to other apps where no share sheet exists.
class Clipboard
{
public:
    // False, and logged, when the platform refused the text.
    static bool SetText(const std::string& inText);
    // The empty string when the clipboard holds no text.
    static std::string GetText();
};

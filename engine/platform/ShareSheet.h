#pragma once

#include <string>

// Hands a subject and a text to other apps: the system's share sheet through the Java bridge (Android), or,
// where the game has none, the clipboard, so that the player can paste it anywhere.
class ShareSheet
{
public:
    enum class eOutcome
    {
        // The share sheet was shown; what the player did with it is not known.
        Shown,
        // No share sheet: the subject and text are on the clipboard.
        CopiedToClipboard,
        Failed
    };

    static eOutcome Share(const std::string& inSubject, const std::string& inText);
};

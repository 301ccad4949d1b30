#pragma once

#include "engine/core/Routine.h"

#include <string>
#include <vector>

// Hands record files of the data folder to another app (a mail program, say) as the attachments of one
// Android share request. No screen of the game starts it; where there is no Android it has nothing to call.
class FileSharer
{
public:
    // Subject and title of the share request, and its text.
    static constexpr const char* SHARE_TITLE = "Solvenne Data";
    static constexpr const char* SHARE_BODY = "";

    // A routine for the caller to run on one of its components: at the end of the frame it shares the named
    // files (each with its leading "/", as Constants names them) and proposes the recipients. A file that
    // does not exist is still passed on by its address. A failed Java call ends the routine.
    static Routine ShareJSONFile(std::vector<std::string> inFileName, std::vector<std::string> inRecipients);

private:
    // From Android 7.0 (API level 24) files go through the content provider instead of plain file addresses.
    static bool IsURIDepreciated();
};

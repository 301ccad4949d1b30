#pragma once

#include <map>
#include <string>

// The links a deployment gives the game: the store page of each platform and the study's information page.
// They sit beside the database settings, in the "links" object of the deployment settings file:
//   { "server": ..., "links": { "Android": "https://play.google.com/...", "iOS":
//   "https://apps.apple.com/...",
//     "Study": "https://..." } }
// and a SOLVENNE_LINK_<NAME> environment variable (SOLVENNE_LINK_ANDROID, SOLVENNE_LINK_STUDY, ...; spaces of
// the name as underscores) wins over the file. A missing link reads as empty; loading the data folder's file
// logs which of the Android, iOS and study links are missing.
class LinkSettings
{
public:
    static constexpr const char* ANDROID_STORE = "Android";
    static constexpr const char* IOS_STORE = "iOS";
    static constexpr const char* STUDY = "Study";

    // The data folder's deployment settings file.
    static LinkSettings Load();
    static LinkSettings Load(const std::string& inFile);

    // The link named inName (a platform as SDL names it, or STUDY); empty when the deployment gives none.
    std::string Get(const std::string& inName) const;

private:
    std::map<std::string, std::string> _links;
};

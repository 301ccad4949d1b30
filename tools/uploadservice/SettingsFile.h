#pragma once

#include <string>

// The service's own files (its configuration, the token hashes), which must exist.
class SettingsFile
{
public:
    // The whole text; throws std::invalid_argument naming the file (inWhat: "the token file") when it does
    // not exist or cannot be read.
    static std::string Read(const std::string& inFile, const std::string& inWhat);
};

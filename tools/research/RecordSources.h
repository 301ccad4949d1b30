#pragma once

#include "CommandLine.h"

#include <string>
#include <vector>

// The record files a command works on: the record files of every registered task that each "--data-dir"
// folder holds, then the
// files named directly, in the order given.
class RecordSources
{
public:
    static constexpr const char* DATA_DIR = "--data-dir";

    // False, with the reason, when a folder is missing or holds neither record file, or nothing is given.
    static bool Collect(const CommandLine& inCommandLine, std::vector<std::string>& outPaths,
                        std::string& outError);
};

#include "RecordSources.h"

#include "game/common/Constants.h"

#include <filesystem>

bool RecordSources::Collect(const CommandLine& inCommandLine, std::vector<std::string>& outPaths,
                            std::string& outError)
{
    outPaths.clear();
    for (const std::string& folder : inCommandLine.Values(DATA_DIR))
    {
        if (!std::filesystem::is_directory(folder))
        {
            outError = folder + " is not a folder";
            return false;
        }
        const size_t before = outPaths.size();
        for (const char* name : {Constants::FILE_NAME_MEMORYLISTPACKET, Constants::FILE_NAME_MATCHINGPACKET})
        {
            if (std::filesystem::exists(folder + name))
            {
                outPaths.push_back(folder + name);
            }
        }
        if (outPaths.size() == before)
        {
            outError = folder + " holds neither " +
                       std::string(Constants::FILE_NAME_MEMORYLISTPACKET).substr(1) + " nor " +
                       std::string(Constants::FILE_NAME_MATCHINGPACKET).substr(1);
            return false;
        }
    }
    const std::vector<std::string>& files = inCommandLine.Positional();
    outPaths.insert(outPaths.end(), files.begin(), files.end());
    if (outPaths.empty())
    {
        outError = "no record files given: name a data folder with --data-dir or record files";
        return false;
    }
    return true;
}

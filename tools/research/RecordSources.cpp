/*
 * Gathers the paths a command reads, folders first and then the files named directly, which are
 * passed on unchecked. The first folder that fails ends the search, and outPaths may then still
 * hold paths from earlier folders.
 */
#include "RecordSources.h"

#include "RecordAnalyses.h"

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
        // Each folder is judged by what it adds itself: if the first gave two paths and the second
        // none, the size is still 2 and the second is refused.
        const size_t before = outPaths.size();
        std::vector<std::string> names;
        for (const RecordAnalysis& analysis : RecordAnalyses::All())
        {
            const std::string& name = analysis.Type.FileName;
            // The leading slash serves to join the name to its folder; only the message goes
            // without it.
            names.push_back(name.substr(name.starts_with('/') ? 1 : 0));
            if (std::filesystem::exists(folder + name))
            {
                outPaths.push_back(folder + name);
            }
        }
        if (outPaths.size() == before)
        {
            outError = folder + " holds " + RecordAnalyses::NeitherNor(names);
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

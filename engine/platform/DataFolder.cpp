/*
 * Picks the data folder once and keeps it in file-wide state, together with the result of the last
 * write check. Path does the work on its first call: it resolves the folder, clears stale
 * temporary files and checks for writing. The write queries call Path first, so their answers rest
 * on at least one check. SetOverride has to come before any of them.
 */
#include "DataFolder.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace
{
std::string g_override;
std::optional<std::string> g_path;
std::optional<std::string> g_writeProblem;

std::string PlatformFolder()
{
    char* pref = SDL_GetPrefPath(DataFolder::ORGANIZATION, DataFolder::APPLICATION);
    if (pref == nullptr)
    {
        throw std::runtime_error(std::string("The platform reports no data folder: ") + SDL_GetError());
    }
    std::string folder = pref;
    SDL_free(pref);
    return folder;
}

// "/data//" becomes "/data", while "/" keeps its one character.
std::string WithoutTrailingSeparators(std::string inFolder)
{
    while (inFolder.size() > 1 && inFolder.back() == '/')
    {
        inFolder.pop_back();
    }
    return inFolder;
}
} // namespace

void DataFolder::SetOverride(const std::string& inFolder)
{
    if (g_path)
    {
        Log::Error("Data folder is already in use at " + *g_path + "; " + inFolder + " is ignored");
        return;
    }
    g_override = inFolder;
}

const std::string& DataFolder::Path()
{
    if (!g_path)
    {
        // Set before CheckWritable runs, since that calls Path again and would otherwise recurse
        // without end. When Resolve throws, the path stays empty and the next call tries again.
        g_path = Resolve(g_override);
        Log::Info("Data folder " + *g_path);
        const int removed = TextFile::RemoveStaleTemporaries(*g_path);
        if (removed > 0)
        {
            Log::Info("Removed " + std::to_string(removed) + " temporary files of interrupted saves from " +
                      *g_path);
        }
        CheckWritable();
    }
    return *g_path;
}

bool DataFolder::IsWritable()
{
    Path();
    return !g_writeProblem;
}

std::string DataFolder::WriteProblem()
{
    Path();
    return g_writeProblem ? "Nothing can be saved: " + *g_writeProblem : std::string();
}

bool DataFolder::CheckWritable()
{
    // Replaced at each check, so an old problem is gone once the folder can be written.
    g_writeProblem = TextFile::CreateProblem(Path());
    if (g_writeProblem)
    {
        Log::Error(WriteProblem());
    }
    return !g_writeProblem;
}

std::string DataFolder::Resolve(const std::string& inOverride)
{
    std::string chosen = inOverride;
    if (chosen.empty())
    {
        const char* fromEnvironment = std::getenv(ENVIRONMENT_VARIABLE);
        chosen = fromEnvironment != nullptr ? fromEnvironment : "";
    }
    // An environment variable set to nothing counts as unset.
    if (chosen.empty())
    {
        chosen = PlatformFolder();
    }
    // A folder that cannot be made is found out by the write check, so that the game still starts and says
    // so.
    std::error_code error;
    std::filesystem::create_directories(chosen, error);
    // Success here clears the error that create_directories may have left, so the test below sees
    // only a failure to make the path absolute.
    const std::filesystem::path absolute = std::filesystem::absolute(chosen, error);
    if (error)
    {
        throw std::runtime_error("Cannot resolve the data folder " + chosen + ": " + error.message());
    }
    // The root stays "/": "//PlayerData.json" names the same file.
    return WithoutTrailingSeparators(absolute.lexically_normal().string());
}

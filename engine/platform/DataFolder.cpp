#include "DataFolder.h"

#include "engine/core/Log.h"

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
        g_path = Resolve(g_override);
        Log::Info("Data folder " + *g_path);
    }
    return *g_path;
}

std::string DataFolder::Resolve(const std::string& inOverride)
{
    std::string chosen = inOverride;
    if (chosen.empty())
    {
        const char* fromEnvironment = std::getenv(ENVIRONMENT_VARIABLE);
        chosen = fromEnvironment != nullptr ? fromEnvironment : "";
    }
    if (chosen.empty())
    {
        chosen = PlatformFolder();
    }
    std::error_code error;
    std::filesystem::create_directories(chosen, error);
    if (error || !std::filesystem::is_directory(chosen))
    {
        throw std::runtime_error("Cannot create the data folder " + chosen + ": " + error.message());
    }
    const std::filesystem::path absolute = std::filesystem::absolute(chosen, error);
    if (error)
    {
        throw std::runtime_error("Cannot resolve the data folder " + chosen + ": " + error.message());
    }
    // The root stays "/": "//PlayerData.json" names the same file.
    return WithoutTrailingSeparators(absolute.lexically_normal().string());
}

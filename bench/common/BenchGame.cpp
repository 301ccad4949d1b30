/*
 * Gives the game a temporary data folder named after the process and starts it once, however many
 * benchmarks ask for it.
 */
#include "BenchGame.h"

#include "engine/platform/DataFolder.h"
#include "scenes/GameStartup.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

void BenchGame::UseDataFolder(const std::string& inPrefix)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / (inPrefix + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    DataFolder::SetOverride(data.string());
    // Captures nothing, as atexit takes a plain function pointer, so the path is read back at
    // exit.
    std::atexit([] { std::filesystem::remove_all(DataFolder::Path()); });
}

void BenchGame::Start()
{
    static const bool started = []
    {
        UseDataFolder("solvenne-bench-");
        GameStartup::Start(SOLVENNE_ASSET_DIR);
        return true;
    }();
    (void)started;
}

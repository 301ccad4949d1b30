#pragma once

#include <string>

// The set-up the benchmarks that run the game share.
class BenchGame
{
public:
    // Makes <temp>/<inPrefix><process id> the data folder, removed when the process ends.
    static void UseDataFolder(const std::string& inPrefix);

    // The game's assets, and a data folder of its own for what the game saves; once per process.
    static void Start();
};

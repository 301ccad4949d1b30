#pragma once

#include <cstdint>
#include <random>

// The one shared random generator of the process. Seedable so that a session can be replayed; the seed is
// logged.
class Random
{
public:
    // Seeds from the system's entropy source and logs the seed.
    static void SeedFromEntropy();
    static void Seed(std::uint32_t inSeed);
    static std::uint32_t CurrentSeed();

    // An integer in [inMin, inMaxExclusive); equal bounds (or an upper bound below the lower) give inMin.
    static int Range(int inMin, int inMaxExclusive);
    // A float in [inMin, inMax].
    static float Range(float inMin, float inMax);

private:
    static std::mt19937& Generator();
};

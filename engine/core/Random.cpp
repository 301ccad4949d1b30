#include "Random.h"

#include "Log.h"

#include <string>

namespace
{
std::uint32_t g_seed = 0;
}

std::mt19937& Random::Generator()
{
    static std::mt19937 generator(g_seed);
    return generator;
}

void Random::SeedFromEntropy()
{
    std::random_device device;
    Seed(device());
}

void Random::Seed(std::uint32_t inSeed)
{
    g_seed = inSeed;
    Generator().seed(inSeed);
    Log::Info("Random seed " + std::to_string(inSeed));
}

std::uint32_t Random::CurrentSeed()
{
    return g_seed;
}

int Random::Range(int inMin, int inMaxExclusive)
{
    if (inMaxExclusive <= inMin)
    {
        return inMin;
    }
    std::uniform_int_distribution<int> distribution(inMin, inMaxExclusive - 1);
    return distribution(Generator());
}

float Random::Range(float inMin, float inMax)
{
    if (inMax <= inMin)
    {
        return inMin;
    }
    std::uniform_real_distribution<float> distribution(inMin, inMax);
    return distribution(Generator());
}

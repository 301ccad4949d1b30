/*
 * Keeps one mt19937 and the session state that decides its seeds. Seed sets the session,
 * BeginRound reseeds the generator from the session seed and a round counter or from a pending
 * replay seed, and the Range overloads draw from whatever state that leaves. Calls must not
 * overlap between threads, as the state is shared without a lock.
 */
#include "Random.h"

#include "Log.h"

#include <cmath>
#include <optional>
#include <string>

namespace
{
std::uint32_t g_seed = 0;
std::uint32_t g_roundNumber = 0;
std::optional<std::int32_t> g_replaySeed;
} // namespace

std::mt19937& Random::Generator()
{
    // The standard fixes mt19937's output exactly, so its raw numbers are the same everywhere.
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
    g_roundNumber = 0;
    g_replaySeed.reset();
    Generator().seed(inSeed);
    Log::Info("Random seed " + std::to_string(inSeed));
}

std::uint32_t Random::CurrentSeed()
{
    return g_seed;
}

std::int32_t Random::BeginRound()
{
    // The counter advances for a replay too, so the rounds after it get the same seeds as without
    // one.
    ++g_roundNumber;
    const std::int32_t seed = g_replaySeed.value_or(RoundSeed(g_seed, g_roundNumber));
    g_replaySeed.reset();
    SeedRound(seed);
    return seed;
}

void Random::ReplayNextRound(std::int32_t inRoundSeed)
{
    g_replaySeed = inRoundSeed;
}

void Random::SeedRound(std::int32_t inRoundSeed)
{
    Generator().seed(static_cast<std::uint32_t>(inRoundSeed));
}

std::int32_t Random::RoundSeed(std::uint32_t inSessionSeed, std::uint32_t inRoundNumber)
{
    // SplitMix64's finaliser: neighbouring rounds of one session get unrelated seeds.
    std::uint64_t mixed = (static_cast<std::uint64_t>(inSessionSeed) << 32) | inRoundNumber;
    mixed += 0x9E3779B97F4A7C15ull;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    mixed ^= mixed >> 31;
    // Dropping 33 bits leaves 31, so the sign bit stays clear.
    return static_cast<std::int32_t>(mixed >> 33);
}

int Random::Range(int inMin, int inMaxExclusive)
{
    if (inMaxExclusive <= inMin)
    {
        return inMin;
    }
    // Lemire's multiply-and-reject: unbiased, and the same arithmetic on every platform.
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(inMaxExclusive) - static_cast<std::int64_t>(inMin));
    // The high word is the offset from inMin: a raw 2147483648 with span 6 gives 12884901888,
    // whose high word is 3.
    std::uint64_t product = static_cast<std::uint64_t>(Generator()()) * span;
    if (static_cast<std::uint32_t>(product) < span)
    {
        // This is 2^32 mod span, 4 for span 6. It is always below span, so the outer test can skip
        // the division.
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold)
        {
            product = static_cast<std::uint64_t>(Generator()()) * span;
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(inMin) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float inMin, float inMax)
{
    if (inMax <= inMin)
    {
        return inMin;
    }
    // The top 24 bits fill a float's mantissa exactly.
    const float unit = static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f);
    const float value = inMin + (inMax - inMin) * unit;
    // Rounding can reach inMax: from 1 to 2, the largest unit gives 2 - 2^-24, which rounds to 2,
    // so nextafter steps back below it.
    return value < inMax ? value : std::nextafter(inMax, inMin);
}

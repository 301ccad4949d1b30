#pragma once

#include <cstdint>
#include <random>

// The one shared random generator of the process. The session's seed is logged; every round reseeds the
// generator with a seed of its own, derived from the session's seed and the round's number, and stores it
// in its record, so that a round replays from its record alone. Numbers are mapped from the generator's
// 32-bit output by this class's own arithmetic (the standard library's distributions differ between
// implementations), so one seed gives the same draws on every platform.
class Random
{
public:
    // Seeds from the system's entropy source and logs the seed.
    static void SeedFromEntropy();
    // Starts a session: seeds the generator and counts rounds from 1 again.
    static void Seed(std::uint32_t inSeed);
    static std::uint32_t CurrentSeed();

    // Reseeds the generator for the session's next round and returns that round's seed.
    static std::int32_t BeginRound();
    // The next round draws from this seed, as its record holds it, instead of the session's: a replay.
    static void ReplayNextRound(std::int32_t inRoundSeed);
    // Reseeds the generator with a round's seed, as a replay of that round does.
    static void SeedRound(std::int32_t inRoundSeed);
    // The seed of a session's round: a mix of both numbers, never negative, so it is stored as a plain
    // 32-bit integer.
    static std::int32_t RoundSeed(std::uint32_t inSessionSeed, std::uint32_t inRoundNumber);

    // An integer in [inMin, inMaxExclusive), every value equally likely; equal bounds (or an upper bound
    // below the lower) give inMin.
    static int Range(int inMin, int inMaxExclusive);
    // A float in [inMin, inMax), on a grid of 2^24 steps.
    static float Range(float inMin, float inMax);

private:
    static std::mt19937& Generator();
};

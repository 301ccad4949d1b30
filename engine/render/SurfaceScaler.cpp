/*
 * Resizes an SDL surface by one of two routes, both working on an ARGB8888 copy of the input. When
 * neither side grows, each target pixel averages the source area it covers: weights are worked out
 * once per axis, applied along rows into a float buffer, then down columns into the result. When
 * either side grows, SDL's linear stretch does the whole job. A null return covers bad arguments
 * and failed SDL calls alike.
 */
#include "SurfaceScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
struct Tap
{
    int Source;
    float Weight;
};

// For each target pixel along one axis, the source pixels it covers and how much of each.
std::vector<std::vector<Tap>> BoxTaps(int inSourceLength, int inTargetLength)
{
    // Source pixels per target pixel. Shrinking 3 to 2 gives 1.5: target 0 spans 0 to 1.5 and
    // takes source 0 with weight 1 / 1.5 = 0.67 and source 1 with 0.5 / 1.5 = 0.33, so a target's
    // weights add up to about 1.
    const float ratio = static_cast<float>(inSourceLength) / inTargetLength;
    std::vector<std::vector<Tap>> taps(inTargetLength);
    for (int target = 0; target < inTargetLength; ++target)
    {
        const float start = target * ratio;
        const float end = std::min(static_cast<float>(inSourceLength), (target + 1) * ratio);
        for (int source = static_cast<int>(start); source < inSourceLength && source < end; ++source)
        {
            const float covered = std::min(end, source + 1.0f) - std::max(start, static_cast<float>(source));
            if (covered > 0.0f)
            {
                taps[target].push_back({source, covered / ratio});
            }
        }
    }
    return taps;
}

SurfacePtr Shrink(SDL_Surface* inSource, int inWidth, int inHeight)
{
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, inWidth, inHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target)
    {
        return nullptr;
    }
    const auto columns = BoxTaps(inSource->w, inWidth);
    const auto rows = BoxTaps(inSource->h, inHeight);
    auto sourceRow = [&](int inY)
    {
        // The pitch is in bytes and may exceed width * 4, so rows are stepped on a byte pointer
        // before the cast.
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(inSource->pixels) +
                                                      inY * inSource->pitch);
    };

    // Horizontal pass into premultiplied floats, then the vertical pass writes the target.
    std::vector<float> horizontal(static_cast<size_t>(inWidth) * inSource->h * 4);
    for (int y = 0; y < inSource->h; ++y)
    {
        const std::uint32_t* row = sourceRow(y);
        for (int x = 0; x < inWidth; ++x)
        {
            float sum[4] = {};
            for (const Tap& tap : columns[x])
            {
                const std::uint32_t pixel = row[tap.Source];
                // Colours are weighted by alpha as well as coverage, so a fully transparent pixel
                // adds nothing to the colour sums, whatever its RGB.
                const float alpha = static_cast<float>(pixel >> 24) * tap.Weight;
                sum[0] += alpha;
                sum[1] += static_cast<float>((pixel >> 16) & 0xFF) * alpha;
                sum[2] += static_cast<float>((pixel >> 8) & 0xFF) * alpha;
                sum[3] += static_cast<float>(pixel & 0xFF) * alpha;
            }
            std::copy(sum, sum + 4, horizontal.begin() + (static_cast<size_t>(y) * inWidth + x) * 4);
        }
    }
    for (int y = 0; y < inHeight; ++y)
    {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < inWidth; ++x)
        {
            float sum[4] = {};
            for (const Tap& tap : rows[y])
            {
                const float* pixel = &horizontal[(static_cast<size_t>(tap.Source) * inWidth + x) * 4];
                for (int channel = 0; channel < 4; ++channel)
                {
                    sum[channel] += pixel[channel] * tap.Weight;
                }
            }
            const auto channel = [&](float inPremultiplied)
            {
                // Dividing by the summed alpha undoes the weighting. An opaque red of 200 averaged
                // half and half with a transparent pixel gives 25500 / 127.5 = 200 at alpha 128;
                // zero alpha yields zero colour instead of a division by zero.
                const float value = sum[0] > 0.0f ? inPremultiplied / sum[0] : 0.0f;
                return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
            };
            const auto alpha = static_cast<std::uint32_t>(std::clamp(std::lround(sum[0]), 0L, 255L));
            row[x] = (alpha << 24) | (channel(sum[1]) << 16) | (channel(sum[2]) << 8) | channel(sum[3]);
        }
    }
    return target;
}
} // namespace

SurfacePtr SurfaceScaler::Resize(SDL_Surface* inSource, int inWidth, int inHeight)
{
    if (inSource == nullptr || inWidth <= 0 || inHeight <= 0)
    {
        return nullptr;
    }
    SurfacePtr source(SDL_ConvertSurfaceFormat(inSource, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!source)
    {
        return nullptr;
    }
    // One growing side is enough to leave this branch: 100x100 to 50x120 is stretched linearly in
    // both directions.
    if (inWidth <= source->w && inHeight <= source->h)
    {
        return Shrink(source.get(), inWidth, inHeight);
    }
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, inWidth, inHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (target && SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr) != 0)
    {
        return nullptr;
    }
    return target;
}

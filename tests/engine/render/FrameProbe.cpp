/*
 * Reads pixels of a captured surface back so that tests can assert on what was drawn. The two
 * counting methods hand a per-pixel test to CountMatching, which clips the region and fetches
 * pixels through At, while SameAs compares raw rows. Pixels are read as 32-bit ARGB8888 values, so
 * a frame in another format would give wrong channels.
 */
#include "FrameProbe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

FrameProbe::FrameProbe(SurfacePtr inFrame) : _frame(std::move(inFrame)) {}

// Does no bounds check: the caller keeps inX and inY inside the frame.
Rgba FrameProbe::At(int inX, int inY) const
{
    // The pitch counts bytes and may exceed 4 * w, so the row is found in bytes before the cast to
    // pixels.
    const auto* row = static_cast<const std::uint8_t*>(_frame->pixels) + inY * _frame->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[inX];
    // Alpha sits in the top byte: 0xFFDC1E1E becomes {220, 30, 30, 255}.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
}

int FrameProbe::CountDifferent(const Rect& inRegion, Rgba inBackground) const
{
    return CountMatching(inRegion,
                         [&](const Rgba& inPixel)
                         {
                             const int difference = std::abs(inPixel.R - inBackground.R) +
                                                    std::abs(inPixel.G - inBackground.G) +
                                                    std::abs(inPixel.B - inBackground.B);
                             // Alpha is left out of the sum. Being 8 off in all three channels
                             // gives 24 and does not count; one level more does.
                             return difference > 24;
                         });
}

int FrameProbe::CountColorful(const Rect& inRegion) const
{
    return CountMatching(inRegion,
                         [](const Rgba& inPixel)
                         {
                             const int spread = std::max({inPixel.R, inPixel.G, inPixel.B}) -
                                                std::min({inPixel.R, inPixel.G, inPixel.B});
                             // (220, 30, 30) has a spread of 190 and counts; any grey has 0.
                             return spread > 80;
                         });
}

int FrameProbe::CountMatching(const Rect& inRegion, const std::function<bool(const Rgba&)>& inTest) const
{
    int count = 0;
    const int right = std::min(_frame->w, static_cast<int>(inRegion.Right()));
    const int bottom = std::min(_frame->h, static_cast<int>(inRegion.Bottom()));
    for (int y = std::max(0, static_cast<int>(inRegion.Y)); y < bottom; ++y)
    {
        for (int x = std::max(0, static_cast<int>(inRegion.X)); x < right; ++x)
        {
            count += inTest(At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool FrameProbe::SameAs(const FrameProbe& inOther) const
{
    if (Width() != inOther.Width() || Height() != inOther.Height())
    {
        return false;
    }
    for (int y = 0; y < Height(); ++y)
    {
        const auto* a = static_cast<const std::uint8_t*>(_frame->pixels) + y * _frame->pitch;
        const auto* b = static_cast<const std::uint8_t*>(inOther._frame->pixels) + y * inOther._frame->pitch;
        // Row padding is skipped because its bytes are not part of the picture. Alpha is compared
        // too, with no tolerance.
        if (std::memcmp(a, b, static_cast<size_t>(Width()) * 4) != 0)
        {
            return false;
        }
    }
    return true;
}

std::string PictureFolder()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "solvenne_render_tests";
    std::filesystem::create_directories(folder);
    return folder.string();
}

#pragma once

#include <functional>

#include "engine/render/Rect.h"
#include "engine/render/Surface.h"

#include <cstdint>
#include <string>

struct Rgba
{
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
};

// Reads a captured frame (ARGB8888) in output pixels.
class FrameProbe
{
public:
    explicit FrameProbe(SurfacePtr inFrame);

    Rgba At(int inX, int inY) const;
    // Pixels of the region (output pixels) whose colour differs from inBackground by more than a little.
    int CountDifferent(const Rect& inRegion, Rgba inBackground) const;
    // Pixels of the region whose channels differ clearly from each other, as colour emoji have.
    int CountColorful(const Rect& inRegion) const;
    bool SameAs(const FrameProbe& inOther) const;
    int Width() const { return _frame->w; }
    int Height() const { return _frame->h; }

private:
    // Pixels of the region (clipped to the frame) that pass the test.
    int CountMatching(const Rect& inRegion, const std::function<bool(const Rgba&)>& inTest) const;
    SurfacePtr _frame;
};

// A folder under the system's temporary folder for the PNGs that tests write to be looked at.
std::string PictureFolder();

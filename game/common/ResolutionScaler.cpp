/*
 * Awake only reports a share outside the range; Start records the screen size, then works out the
 * scaled size and requests it.
 */
#include "ResolutionScaler.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

void ResolutionScaler::Awake()
{
    // The negated comparison also catches NaN, for which both > tests are false.
    if (_resolutionScaling > 1.0f || !(_resolutionScaling > 0.0f))
    {
        Log::Error("Resolution scaling must be between 0 and 1!");
    }
}

void ResolutionScaler::Start()
{
    _originalScreenWidth = Application::ScreenWidth();
    _originalScreenHeight = Application::ScreenHeight();
    // Cut toward zero, as a whole number of pixels.
    const int width = static_cast<int>(_resolutionScaling * static_cast<float>(_originalScreenWidth));
    const int height = static_cast<int>(_resolutionScaling * static_cast<float>(_originalScreenHeight));
    // A tiny share can cut to nothing: 0.0005 of 1080 is 0.54, which becomes 0.
    if (!(_resolutionScaling > 0.0f) || width < 1 || height < 1)
    {
        Log::Error("Resolution scaling " + std::to_string(_resolutionScaling) + " leaves no pixels of the " +
                   std::to_string(_originalScreenWidth) + " x " + std::to_string(_originalScreenHeight) +
                   " screen; the resolution stays as it is");
        return;
    }
    Application::SetResolution(width, height, true);
}

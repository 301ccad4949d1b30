#pragma once

// The places of the splash panels' parts on the 1080 x 1920 portrait reference screen, in reference units
// from the top-left corner.
struct SplashLayout
{
    static constexpr float SCREEN_WIDTH = 1080.0f;
    static constexpr float SCREEN_HEIGHT = 1920.0f;
    static constexpr float HEADER_HEIGHT = 500.0f;
    static constexpr float MARGIN = 60.0f;
    static constexpr float CONTENT_WIDTH = SCREEN_WIDTH - 2.0f * MARGIN;
    static constexpr float CONTENT_TOP = HEADER_HEIGHT + 48.0f;
    static constexpr float BUTTON_TOP = SCREEN_HEIGHT - 100.0f - 150.0f;
    static constexpr float BUTTON_HEIGHT = 150.0f;
    static constexpr float CONTENT_HEIGHT = BUTTON_TOP - 48.0f - CONTENT_TOP;
    static constexpr float INSET = 40.0f;
};

#pragma once

// The places of the menu scene's parts on the 1080 x 1920 portrait reference screen, in reference units from
// the top-left corner.
struct MenuLayout
{
    static constexpr float SCREEN_WIDTH = 1080.0f;
    static constexpr float SCREEN_HEIGHT = 1920.0f;
    static constexpr float HEADER_HEIGHT = 300.0f;
    static constexpr float BOTTOM_BAR_HEIGHT = 180.0f;
    // The main panels sit between the header and the bottom bar.
    static constexpr float MAIN_TOP = HEADER_HEIGHT;
    static constexpr float MAIN_HEIGHT = SCREEN_HEIGHT - HEADER_HEIGHT - BOTTOM_BAR_HEIGHT;
    // A task hides the bottom bar, so its panel reaches the bottom of the screen.
    static constexpr float TASK_TOP = HEADER_HEIGHT;
    static constexpr float TASK_HEIGHT = SCREEN_HEIGHT - HEADER_HEIGHT;
    static constexpr float MARGIN = 40.0f;
    static constexpr float CARD_WIDTH = SCREEN_WIDTH - 2.0f * MARGIN;
    static constexpr float INSET = 32.0f;
    // Height of a panel's title line, at the top of its frame.
    static constexpr float TITLE_HEIGHT = 110.0f;
};

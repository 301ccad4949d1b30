#pragma once

#include "engine/render/Color.h"

// The look the controls start with: colours and sizes in logical units of the 1080 x 1920 portrait screen.
struct UIStyle
{
    static constexpr Color BACKGROUND = Color::FromBytes(244, 241, 250);
    static constexpr Color SURFACE = Color::FromBytes(255, 255, 255);
    static constexpr Color PRIMARY = Color::FromBytes(94, 76, 222);
    static constexpr Color PRIMARY_LIGHT = Color::FromBytes(143, 124, 255);
    static constexpr Color ACCENT = Color::FromBytes(255, 154, 72);
    static constexpr Color TEXT = Color::FromBytes(37, 33, 56);
    static constexpr Color TEXT_MUTED = Color::FromBytes(136, 130, 156);
    static constexpr Color TEXT_ON_PRIMARY = Color::FromBytes(255, 255, 255);
    static constexpr Color FIELD = Color::FromBytes(255, 255, 255);
    static constexpr Color FIELD_OUTLINE = Color::FromBytes(214, 207, 240);
    static constexpr Color SELECTED_ITEM = Color::FromBytes(229, 224, 255);
    static constexpr Color SCRIM = Color::FromBytes(20, 16, 40, 90);

    // Multiply a control's colour in its states.
    static constexpr Color NORMAL_TINT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color PRESSED_TINT{0.80f, 0.80f, 0.86f, 1.0f};
    static constexpr Color DISABLED_TINT{0.78f, 0.78f, 0.80f, 0.55f};

    static constexpr float CORNER_RADIUS = 36.0f;
    static constexpr float FIELD_CORNER_RADIUS = 28.0f;
    static constexpr float SHADOW_OFFSET = 8.0f;
    static constexpr float OUTLINE_WIDTH = 4.0f;
    static constexpr float BUTTON_HEIGHT = 140.0f;
    static constexpr float FIELD_HEIGHT = 120.0f;
    static constexpr float ITEM_HEIGHT = 110.0f;
    static constexpr float TEXT_PADDING = 36.0f;

    static constexpr float FONT_TITLE = 72.0f;
    static constexpr float FONT_BUTTON = 50.0f;
    static constexpr float FONT_BODY = 44.0f;
    static constexpr float FONT_SMALL = 34.0f;
    // A label shrinks to fit only as a last resort, and never below this share of its role's size: its box
    // grows with its text instead.
    static constexpr float SMALLEST_TEXT_SHARE = 0.85f;
};

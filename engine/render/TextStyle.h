#pragma once

enum class eTextAlign
{
    Left,
    Center,
    Right
};

enum class eTextVerticalAlign
{
    Top,
    Middle,
    Bottom
};

struct TextStyle
{
    // Em size in logical units.
    float Size = 40.0f;
    bool Bold = false;
    eTextAlign Align = eTextAlign::Left;
    eTextVerticalAlign VerticalAlign = eTextVerticalAlign::Top;
    bool Wrap = true;
    // Multiplies the natural line height.
    float LineSpacing = 1.0f;
};

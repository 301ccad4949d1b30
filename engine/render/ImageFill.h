#pragma once

enum class eFillMethod
{
    Full,
    Horizontal,
    Vertical,
    Radial
};

// Where the fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, and for
// radial fills the direction from the centre in which the sweep begins.
enum class eFillOrigin
{
    Left,
    Right,
    Bottom,
    Top
};

// The part of an image that is drawn: a fill amount 0..1 grown from an origin.
struct ImageFill
{
    eFillMethod Method = eFillMethod::Full;
    float Amount = 1.0f;
    eFillOrigin Origin = eFillOrigin::Left;
    // Radial fills only: the sweep turns clockwise on screen.
    bool Clockwise = true;
};

#pragma once

#include <string>
#include <string_view>

// The pieces that the report's charts share: numbers as short texts, escaped text elements, lines, and the
// step between axis ticks.
class SvgDrawing
{
public:
    // Colours told apart also by people with the common colour-vision deficiencies (Okabe and Ito).
    static constexpr const char* COLOURS[] = {"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                              "#E69F00", "#56B4E9", "#000000"};

    // Four significant digits, as tick labels and figures read.
    static std::string Number(double inValue);
    // One decimal, as coordinates need.
    static std::string Coordinate(double inValue);
    // A step of 1, 2 or 5 times a power of ten giving about five ticks over the span.
    static double TickStep(double inSpan);

    static std::string Text(double inX, double inY, std::string_view inText, std::string_view inAttributes);
    static std::string Line(double inX1, double inY1, double inX2, double inY2, std::string_view inStroke);
    // The opening tag of a chart of that size, labelled for screen readers.
    static std::string Open(double inWidth, double inHeight, std::string_view inTitle);
};

/*
 * Builds SVG fragments as strings that a chart concatenates. Open() starts the element and leaves
 * closing it to the caller. Texts and titles are escaped here, while attributes and stroke colours
 * are inserted as given and must already be valid markup.
 */
#include "SvgDrawing.h"

#include "HtmlText.h"

#include <cmath>
#include <cstdio>

std::string SvgDrawing::Number(double inValue)
{
    char text[32];
    // Tiny rounding residues and negative zero print as "0". From 10000 on, %.4g switches to an
    // exponent: 12000 becomes "1.2e+04".
    std::snprintf(text, sizeof text, "%.4g", std::abs(inValue) < 1e-12 ? 0.0 : inValue);
    return text;
}

std::string SvgDrawing::Coordinate(double inValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", inValue);
    return text;
}

double SvgDrawing::TickStep(double inSpan)
{
    // The span must be above 0: for 0 the step is 0, and a loop adding it would not advance. A
    // span of 12 gives raw 2.4 and power 1, hence 5.
    const double raw = inSpan / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
    {
        if (raw <= factor * power)
        {
            return factor * power;
        }
    }
    // Reached when raw exceeds 5 * power: a span of 40 gives raw 8 and a step of 10.
    return 10.0 * power;
}

std::string SvgDrawing::Text(double inX, double inY, std::string_view inText, std::string_view inAttributes)
{
    return "<text x=\"" + Coordinate(inX) + "\" y=\"" + Coordinate(inY) + "\" " + std::string(inAttributes) +
           ">" + HtmlText::Escape(inText) + "</text>";
}

std::string SvgDrawing::Line(double inX1, double inY1, double inX2, double inY2, std::string_view inStroke)
{
    return "<line x1=\"" + Coordinate(inX1) + "\" y1=\"" + Coordinate(inY1) + "\" x2=\"" + Coordinate(inX2) +
           "\" y2=\"" + Coordinate(inY2) + "\" stroke=\"" + std::string(inStroke) + "\"/>";
}

std::string SvgDrawing::Open(double inWidth, double inHeight, std::string_view inTitle)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(inWidth) + " " +
           Number(inHeight) + "\" width=\"" + Number(inWidth) + "\" height=\"" + Number(inHeight) +
           "\" font-family=\"system-ui, sans-serif\" role=\"img\" aria-label=\"" + HtmlText::Escape(inTitle) +
           "\">";
}

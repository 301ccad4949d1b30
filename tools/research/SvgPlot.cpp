/*
 * Renders the added series as a line chart of fixed size. Svg() first scans the finite points for
 * the ranges, then builds the two mappings from data to drawing coordinates that ticks, lines and
 * markers share, and finally appends the elements in painting order. A range set beforehand
 * replaces the computed value range, and points outside it are drawn at its edge. The small
 * helpers for numbers, texts and tick steps are local to this chart.
 */
#include "SvgPlot.h"

#include "HtmlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// With the margins below, the plot area is 480 wide and 200 high.
constexpr double WIDTH = 560, HEIGHT = 300;
constexpr double LEFT = 64, RIGHT = 16, TOP = 52, BOTTOM = 48;
// Told apart also by people with the common colour-vision deficiencies (Okabe and Ito).
constexpr const char* COLOURS[] = {"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                   "#E69F00", "#56B4E9", "#000000"};

std::string Number(double inValue)
{
    char text[32];
    // Prints rounding residue near zero, which repeated tick additions can leave, as "0".
    std::snprintf(text, sizeof text, "%.4g", std::abs(inValue) < 1e-12 ? 0.0 : inValue);
    return text;
}

std::string Coordinate(double inValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", inValue);
    return text;
}

// A step of 1, 2 or 5 times a power of ten giving about five ticks.
double TickStep(double inSpan)
{
    // The span must be above 0, which Svg() ensures for x by widening a single value. A span of 22
    // gives raw 4.4 and a step of 5; one of 40 gives raw 8, above 5 * power, and so 10.
    const double raw = inSpan / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
    {
        if (raw <= factor * power)
        {
            return factor * power;
        }
    }
    return 10.0 * power;
}

std::string Text(double inX, double inY, const std::string& inText, const char* inAttributes)
{
    // The text is escaped, but the attributes go in as they are and must be valid markup.
    return "<text x=\"" + Coordinate(inX) + "\" y=\"" + Coordinate(inY) + "\" " + inAttributes + ">" +
           HtmlText::Escape(inText) + "</text>";
}
} // namespace

SvgPlot::SvgPlot(std::string inTitle, std::string inXLabel, std::string inYLabel)
    : _title(std::move(inTitle)), _xLabel(std::move(inXLabel)), _yLabel(std::move(inYLabel))
{
}

std::string SvgPlot::Svg() const
{
    // The x range starts inverted so that the first finite point sets both ends; if it is still
    // inverted after the scan, there was no such point.
    double xMin = INFINITY, xMax = -INFINITY, yMax = 0;
    for (const Series& series : _series)
    {
        for (const auto& [x, y] : series.Points)
        {
            // A point counts when both coordinates are finite, the same test as in the drawing
            // loop below, so the ranges cover just the points that are drawn.
            if (std::isfinite(x) && std::isfinite(y))
            {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMax = std::max(yMax, y);
            }
        }
    }
    const bool empty = xMin > xMax;
    // X() divides by xMax - xMin, so the range must have a width. A lone x of 3 becomes 2 to 4,
    // placing the point in the middle; no points at all gives 0 to 1.
    if (empty || xMin == xMax)
    {
        xMin = empty ? 0 : xMin - 1;
        xMax = empty ? 1 : xMax + 1;
    }
    // Without a set range, a largest value of 20 gives 0 to 22, the tenth on top keeping the
    // highest marker off the edge; if nothing is above 0, the axis ends at 1. A set range is taken
    // as it is, so its ends must differ, as Y() divides by their distance.
    const auto [yLow, yHigh] = _yRange.value_or(std::pair{0.0, yMax > 0 ? yMax * 1.1 : 1.0});
    const double plotWidth = WIDTH - LEFT - RIGHT, plotHeight = HEIGHT - TOP - BOTTOM;
    const auto X = [&](double inX) { return LEFT + (inX - xMin) / (xMax - xMin) * plotWidth; };
    // Flipped because SVG's y grows downwards: in a range of 0 to 1, 0.5 lands at 52 + 200 - 100 =
    // 152.
    const auto Y = [&](double inY) { return TOP + plotHeight - (inY - yLow) / (yHigh - yLow) * plotHeight; };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(WIDTH) + " " +
                      Number(HEIGHT) + "\" width=\"" + Number(WIDTH) + "\" height=\"" + Number(HEIGHT) +
                      "\" font-family=\"system-ui, sans-serif\" role=\"img\" aria-label=\"" +
                      HtmlText::Escape(_title) + "\">";
    svg += Text(LEFT, 18, _title, "font-size=\"15\" font-weight=\"bold\"");
    // Axes with ticks and grid lines.
    svg += "<g stroke=\"#999\" stroke-width=\"1\">";
    svg += "<line x1=\"" + Coordinate(LEFT) + "\" y1=\"" + Coordinate(TOP + plotHeight) + "\" x2=\"" +
           Coordinate(LEFT + plotWidth) + "\" y2=\"" + Coordinate(TOP + plotHeight) + "\"/>";
    svg += "<line x1=\"" + Coordinate(LEFT) + "\" y1=\"" + Coordinate(TOP) + "\" x2=\"" + Coordinate(LEFT) +
           "\" y2=\"" + Coordinate(TOP + plotHeight) + "\"/></g>";
    const double yStep = TickStep(yHigh - yLow);
    // Starts at the first multiple of the step at or above yLow. Steps such as 0.2 are inexact in
    // binary, so the sum may end slightly above yHigh; the small margin keeps that last tick.
    for (double tick = std::ceil(yLow / yStep) * yStep; tick <= yHigh + yStep * 1e-9; tick += yStep)
    {
        svg += "<line x1=\"" + Coordinate(LEFT) + "\" y1=\"" + Coordinate(Y(tick)) + "\" x2=\"" +
               Coordinate(LEFT + plotWidth) + "\" y2=\"" + Coordinate(Y(tick)) + "\" stroke=\"#eee\"/>";
        svg += Text(LEFT - 6, Y(tick) + 4, Number(tick), "font-size=\"11\" text-anchor=\"end\"");
    }
    // Whole steps of at least 1, so x labels are whole numbers. From 1 to 10 the step is 2, with
    // ticks at 2, 4, 6, 8 and 10.
    const double xStep = std::max(1.0, std::round(TickStep(xMax - xMin)));
    for (double tick = std::ceil(xMin / xStep) * xStep; tick <= xMax + xStep * 1e-9; tick += xStep)
    {
        svg += Text(X(tick), TOP + plotHeight + 16, Number(tick), "font-size=\"11\" text-anchor=\"middle\"");
    }
    svg += Text(LEFT + plotWidth / 2, HEIGHT - 8, _xLabel, "font-size=\"12\" text-anchor=\"middle\"");
    svg += "<text font-size=\"12\" text-anchor=\"middle\" transform=\"translate(14 " +
           Coordinate(TOP + plotHeight / 2) + ") rotate(-90)\">" + HtmlText::Escape(_yLabel) + "</text>";
    // The axes are still drawn, over the substitute ranges chosen above.
    if (empty)
    {
        svg += Text(LEFT + plotWidth / 2, TOP + plotHeight / 2, "No data",
                    "font-size=\"13\" text-anchor=\"middle\"");
    }
    double legendX = LEFT;
    for (size_t i = 0; i < _series.size(); ++i)
    {
        const Series& series = _series[i];
        // Colours repeat from the eighth series on.
        const std::string colour = COLOURS[i % std::size(COLOURS)];
        svg += "<rect x=\"" + Coordinate(legendX) + "\" y=\"28\" width=\"10\" height=\"10\" fill=\"" +
               colour + "\"/>";
        svg += Text(legendX + 14, 37, series.Name, "font-size=\"11\"");
        // Advances by an estimated text width of 6.5 per byte of the name plus 24 for swatch and
        // spacing.
        legendX += 24 + 6.5 * static_cast<double>(series.Name.size());
        std::string points;
        std::string markers;
        for (const auto& [x, y] : series.Points)
        {
            if (!std::isfinite(x) || !std::isfinite(y))
            {
                // Skipping a point does not break the line: its neighbours are joined directly.
                continue;
            }
            // A value beyond a set range is drawn on the border of the plot area instead of
            // outside it.
            const std::string at = Coordinate(X(x)) + "," + Coordinate(Y(std::clamp(y, yLow, yHigh)));
            points += (points.empty() ? "" : " ") + at;
            // Each point gets its own marker, so a series with a single point, which yields no
            // line, is still visible.
            markers += "<circle cx=\"" + Coordinate(X(x)) + "\" cy=\"" +
                       Coordinate(Y(std::clamp(y, yLow, yHigh))) + "\" r=\"3\"/>";
        }
        // The group's fill is meant for the markers; the polyline turns it off, or the area
        // enclosed by the line would be filled.
        svg += "<g fill=\"" + colour + "\" stroke=\"" + colour +
               "\"><polyline fill=\"none\" stroke-width=\"1.5\" points=\"" + points + "\"/>" + markers +
               "</g>";
    }
    return svg + "</svg>";
}

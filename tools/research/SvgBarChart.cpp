/*
 * Turns the stored categories and series into one SVG string. Everything is computed when Svg()
 * runs: it finds the largest value, derives a whole-number tick step and a rounded axis top from
 * it, then appends axes, category labels, bars and legend in that order. Later elements paint over
 * earlier ones, so the bars cover the grid lines. Series and categories are matched by index, and
 * a series' position also picks its colour in both bars and legend.
 */
#include "SvgBarChart.h"

#include "HtmlText.h"
#include "SvgDrawing.h"

#include <algorithm>
#include <cmath>

namespace
{
// Room around the plot area: tick labels and the rotated y label on the left, title and legend
// above, category labels and the x label below.
constexpr double LEFT = 48, RIGHT = 12, TOP = 44, BOTTOM = 46;
} // namespace

SvgBarChart::SvgBarChart(std::string inTitle, std::string inXLabel, std::string inYLabel, double inWidth,
                         double inHeight)
    : _title(std::move(inTitle)), _xLabel(std::move(inXLabel)), _yLabel(std::move(inYLabel)), _width(inWidth),
      _height(inHeight)
{
}

std::string SvgBarChart::Svg() const
{
    double yMax = 0;
    for (const Series& series : _series)
    {
        for (double value : series.Values)
        {
            // An infinite value is left out of the scale, as it would make the axis top infinite
            // too.
            yMax = std::max(yMax, std::isfinite(value) ? value : 0.0);
        }
    }
    // At least 1 and rounded, so that ticks fall on whole counts. A largest value of 12 gives a
    // step of 5; the axis top below is then 12 * 1.15 = 13.8 rounded up to 15, which leaves
    // headroom for the figure above the tallest bar.
    const double yStep = std::max(1.0, std::round(SvgDrawing::TickStep(yMax > 0 ? yMax : 1.0)));
    const double yHigh = std::ceil(std::max(yMax, 1.0) * 1.15 / yStep) * yStep;
    const double plotWidth = _width - LEFT - RIGHT, plotHeight = _height - TOP - BOTTOM;
    // SVG's y grows downwards, so 0 maps to the bottom of the plot area and yHigh to TOP.
    const auto Y = [&](double inY) { return TOP + plotHeight - inY / yHigh * plotHeight; };

    std::string svg = SvgDrawing::Open(_width, _height, _title);
    svg += SvgDrawing::Text(LEFT, 16, _title, "font-size=\"14\" font-weight=\"bold\"");
    for (double tick = 0; tick <= yHigh + yStep * 1e-9; tick += yStep)
    {
        svg += SvgDrawing::Line(LEFT, Y(tick), LEFT + plotWidth, Y(tick), tick == 0 ? "#666" : "#e4e4e4");
        svg += SvgDrawing::Text(LEFT - 5, Y(tick) + 4, SvgDrawing::Number(tick),
                                "font-size=\"11\" text-anchor=\"end\"");
    }
    svg += SvgDrawing::Line(LEFT, TOP, LEFT, TOP + plotHeight, "#666");
    // Placed by its transform instead of x and y, which SvgDrawing::Text would write, so the label
    // has to be escaped here.
    svg += "<text font-size=\"12\" text-anchor=\"middle\" transform=\"translate(13 " +
           SvgDrawing::Coordinate(TOP + plotHeight / 2) + ") rotate(-90)\">" + HtmlText::Escape(_yLabel) +
           "</text>";
    svg += SvgDrawing::Text(LEFT + plotWidth / 2, _height - 6, _xLabel,
                            "font-size=\"12\" text-anchor=\"middle\"");
    if (_categories.empty())
    {
        svg += SvgDrawing::Text(LEFT + plotWidth / 2, TOP + plotHeight / 2, "No data",
                                "font-size=\"13\" text-anchor=\"middle\"");
    }
    // Without categories the whole width stands in, which avoids a division by zero here and in
    // the label spacing.
    const double group =
        _categories.empty() ? plotWidth : plotWidth / static_cast<double>(_categories.size());
    // The bars share 80% of the group, leaving a tenth free on either side. A group 180 wide with
    // two series gets bars of 72.
    const double bar = group * 0.8 / static_cast<double>(std::max<size_t>(_series.size(), 1));
    // Every label when they fit, else every n-th, so that they never overlap.
    const size_t labelEvery = std::max<size_t>(1, static_cast<size_t>(std::ceil(78.0 / group)));
    for (size_t c = 0; c < _categories.size(); ++c)
    {
        const double x = LEFT + group * static_cast<double>(c);
        // With groups 18 wide, 78 / 18 rounds up to 5, so categories 0, 5, 10 and so on are
        // labelled.
        if (c % labelEvery == 0)
        {
            svg += SvgDrawing::Text(x + group / 2, TOP + plotHeight + 15, _categories[c],
                                    "font-size=\"11\" text-anchor=\"middle\"");
        }
        for (size_t s = 0; s < _series.size(); ++s)
        {
            // A series shorter than the categories counts as 0 for the rest.
            const double value = c < _series[s].Values.size() ? _series[s].Values[c] : 0.0;
            const double left = x + group * 0.1 + bar * static_cast<double>(s);
            // Drawn one unit narrower than its slot, so that neighbouring bars stay apart.
            svg += "<rect x=\"" + SvgDrawing::Coordinate(left) + "\" y=\"" +
                   SvgDrawing::Coordinate(Y(value)) + "\" width=\"" + SvgDrawing::Coordinate(bar - 1) +
                   "\" height=\"" + SvgDrawing::Coordinate(TOP + plotHeight - Y(value)) + "\" fill=\"" +
                   SvgDrawing::COLOURS[s % std::size(SvgDrawing::COLOURS)] + "\"><title>" +
                   HtmlText::Escape(_categories[c] + ": " + SvgDrawing::Number(value) + " " + _series[s].Name) +
                   "</title></rect>";
            // Narrow bars have no room for a figure; their value is still in the title element.
            if (value > 0 && bar >= 14)
            {
                svg += SvgDrawing::Text(left + bar / 2, Y(value) - 3, SvgDrawing::Number(value),
                                        "font-size=\"10\" text-anchor=\"middle\"");
            }
        }
    }
    double legendX = LEFT;
    for (size_t s = 0; s < _series.size(); ++s)
    {
        svg += "<rect x=\"" + SvgDrawing::Coordinate(legendX) +
               "\" y=\"24\" width=\"10\" height=\"10\" fill=\"" +
               SvgDrawing::COLOURS[s % std::size(SvgDrawing::COLOURS)] + "\"/>";
        svg += SvgDrawing::Text(legendX + 14, 33, _series[s].Name, "font-size=\"11\"");
        // The swatch, its gap and the spacing take 24; the text width is estimated at 6.5 per byte
        // of the name, so a six-letter name advances by 63.
        legendX += 24 + 6.5 * static_cast<double>(_series[s].Name.size());
    }
    return svg + "</svg>";
}

#include "SvgPlot.h"

#include "HtmlText.h"
#include "SvgDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr double LEFT = 64, RIGHT = 16, TOP = 52, BOTTOM = 48, LEGEND_ROW = 15;
// With the colours, so that lines stay apart in a print without colour and beyond the seventh series.
constexpr const char* DASHES[] = {"", "6 3", "2 3"};
} // namespace

SvgPlot::SvgPlot(std::string inTitle, std::string inXLabel, std::string inYLabel)
    : _title(std::move(inTitle)), _xLabel(std::move(inXLabel)), _yLabel(std::move(inYLabel))
{
}

std::string SvgPlot::Svg() const
{
    double xMin = INFINITY, xMax = -INFINITY, yMax = 0;
    for (const Series& series : _series)
    {
        for (const auto& [x, y] : series.Points)
        {
            if (std::isfinite(x) && std::isfinite(y))
            {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMax = std::max(yMax, y);
            }
        }
    }
    const bool empty = xMin > xMax;
    if (empty || xMin == xMax)
    {
        xMin = empty ? 0 : xMin - 1;
        xMax = empty ? 1 : xMax + 1;
    }
    const auto [yLow, yHigh] = _yRange.value_or(std::pair{0.0, yMax > 0 ? yMax * 1.1 : 1.0});
    // The legend wraps onto as many rows as it needs; the plot moves down by the extra rows.
    std::vector<std::pair<double, double>> legend;
    for (double legendX = LEFT, legendY = 28; const Series& series : _series)
    {
        const double width = 24 + 6.5 * static_cast<double>(series.Name.size());
        if (legendX > LEFT && legendX + width > _width - RIGHT)
        {
            legendX = LEFT;
            legendY += LEGEND_ROW;
        }
        legend.emplace_back(legendX, legendY);
        legendX += width;
    }
    const double top = TOP + (legend.empty() ? 0 : legend.back().second - 28);
    const double height = _height + top - TOP;
    const double plotWidth = _width - LEFT - RIGHT, plotHeight = height - top - BOTTOM;
    const auto X = [&](double inX) { return LEFT + (inX - xMin) / (xMax - xMin) * plotWidth; };
    const auto Y = [&](double inY) { return top + plotHeight - (inY - yLow) / (yHigh - yLow) * plotHeight; };

    std::string svg = SvgDrawing::Open(_width, height, _title);
    svg += SvgDrawing::Text(LEFT, 18, _title, "font-size=\"15\" font-weight=\"bold\"");
    // Axes with ticks and grid lines.
    svg += "<g stroke=\"#999\" stroke-width=\"1\">";
    svg += "<line x1=\"" + SvgDrawing::Coordinate(LEFT) + "\" y1=\"" +
           SvgDrawing::Coordinate(top + plotHeight) + "\" x2=\"" + SvgDrawing::Coordinate(LEFT + plotWidth) +
           "\" y2=\"" + SvgDrawing::Coordinate(top + plotHeight) + "\"/>";
    svg += "<line x1=\"" + SvgDrawing::Coordinate(LEFT) + "\" y1=\"" + SvgDrawing::Coordinate(top) +
           "\" x2=\"" + SvgDrawing::Coordinate(LEFT) + "\" y2=\"" + SvgDrawing::Coordinate(top + plotHeight) +
           "\"/></g>";
    const double yStep = SvgDrawing::TickStep(yHigh - yLow);
    for (double tick = std::ceil(yLow / yStep) * yStep; tick <= yHigh + yStep * 1e-9; tick += yStep)
    {
        svg += "<line x1=\"" + SvgDrawing::Coordinate(LEFT) + "\" y1=\"" + SvgDrawing::Coordinate(Y(tick)) +
               "\" x2=\"" + SvgDrawing::Coordinate(LEFT + plotWidth) + "\" y2=\"" +
               SvgDrawing::Coordinate(Y(tick)) + "\" stroke=\"#eee\"/>";
        svg += SvgDrawing::Text(LEFT - 6, Y(tick) + 4, SvgDrawing::Number(tick),
                                "font-size=\"11\" text-anchor=\"end\"");
    }
    const double xStep = std::max(1.0, std::round(SvgDrawing::TickStep(xMax - xMin)));
    for (double tick = std::ceil(xMin / xStep) * xStep; tick <= xMax + xStep * 1e-9; tick += xStep)
    {
        svg += SvgDrawing::Text(X(tick), top + plotHeight + 16, SvgDrawing::Number(tick),
                                "font-size=\"11\" text-anchor=\"middle\"");
    }
    svg += SvgDrawing::Text(LEFT + plotWidth / 2, height - 8, _xLabel,
                            "font-size=\"12\" text-anchor=\"middle\"");
    svg += "<text font-size=\"12\" text-anchor=\"middle\" transform=\"translate(14 " +
           SvgDrawing::Coordinate(top + plotHeight / 2) + ") rotate(-90)\">" + HtmlText::Escape(_yLabel) +
           "</text>";
    if (empty)
    {
        svg += SvgDrawing::Text(LEFT + plotWidth / 2, top + plotHeight / 2, "No data",
                                "font-size=\"13\" text-anchor=\"middle\"");
    }
    for (size_t i = 0; i < _series.size(); ++i)
    {
        const Series& series = _series[i];
        const std::string colour = SvgDrawing::COLOURS[i % std::size(SvgDrawing::COLOURS)];
        const auto [legendX, legendY] = legend[i];
        const std::string pattern = DASHES[i / std::size(SvgDrawing::COLOURS) % std::size(DASHES)];
        const std::string dash = pattern.empty() ? "" : " stroke-dasharray=\"" + pattern + "\"";
        svg += "<rect x=\"" + SvgDrawing::Coordinate(legendX) + "\" y=\"" + SvgDrawing::Coordinate(legendY) +
               "\" width=\"10\" height=\"10\" fill=\"" + colour + "\"/>";
        svg += SvgDrawing::Text(legendX + 14, legendY + 9, series.Name, "font-size=\"11\"");
        std::string points;
        std::string markers;
        for (const auto& [x, y] : series.Points)
        {
            if (!std::isfinite(x) || !std::isfinite(y))
            {
                continue;
            }
            const std::string at =
                SvgDrawing::Coordinate(X(x)) + "," + SvgDrawing::Coordinate(Y(std::clamp(y, yLow, yHigh)));
            points += (points.empty() ? "" : " ") + at;
            markers += "<circle cx=\"" + SvgDrawing::Coordinate(X(x)) + "\" cy=\"" +
                       SvgDrawing::Coordinate(Y(std::clamp(y, yLow, yHigh))) + "\" r=\"3\"/>";
        }
        svg += "<g fill=\"" + colour + "\" stroke=\"" + colour +
               "\"><polyline fill=\"none\" stroke-width=\"1.5\"" + dash + " points=\"" + points + "\"/>" +
               markers + "</g>";
    }
    return svg + "</svg>";
}

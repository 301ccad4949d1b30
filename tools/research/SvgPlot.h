#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A small line chart as inline SVG: a title, labelled axes with ticks, one coloured line with markers per
// series and a legend. Points with a missing (NaN) value are left out. All texts are escaped.
class SvgPlot
{
public:
    struct Series
    {
        std::string Name;
        std::vector<std::pair<double, double>> Points;
    };

    SvgPlot(std::string inTitle, std::string inXLabel, std::string inYLabel);

    // A fixed value range, as for shares from 0 to 1; otherwise the range runs from 0 to the largest value.
    void SetYRange(double inMin, double inMax) { _yRange = {inMin, inMax}; }
    void Add(Series inSeries) { _series.push_back(std::move(inSeries)); }

    std::string Svg() const;

private:
    std::string _title;
    std::string _xLabel;
    std::string _yLabel;
    std::optional<std::pair<double, double>> _yRange;
    std::vector<Series> _series;
};

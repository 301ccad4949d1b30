#pragma once

#include <string>
#include <vector>

// A grouped bar chart as inline SVG: one group of bars per category along the x axis (days, languages), one
// bar per series in each group, counts on a labelled y axis from 0, the value above each bar, and a legend.
// Each bar carries its category, value and series as its title (shown on hover, read by screen readers). All
// texts are escaped.
class SvgBarChart
{
public:
    struct Series
    {
        std::string Name;
        std::vector<double> Values; // one per category
    };

    SvgBarChart(std::string inTitle, std::string inXLabel, std::string inYLabel, double inWidth,
                double inHeight);

    void SetCategories(std::vector<std::string> inCategories) { _categories = std::move(inCategories); }
    void Add(Series inSeries) { _series.push_back(std::move(inSeries)); }

    std::string Svg() const;

private:
    std::string _title;
    std::string _xLabel;
    std::string _yLabel;
    double _width;
    double _height;
    std::vector<std::string> _categories;
    std::vector<Series> _series;
};

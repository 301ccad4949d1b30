#pragma once

#include <cstddef>
#include <vector>

// The quartiles of a sample as R's default (type 7) computes them: linear interpolation between the order
// statistics, so that the median of an even sample is the mean of its middle two. Missing values (NaN) are
// left out; without any value the three figures are NaN.
struct Quartiles
{
    size_t Count = 0;
    double Lower = 0.0;
    double Median = 0.0;
    double Upper = 0.0;

    static Quartiles Of(std::vector<double> inValues);
};

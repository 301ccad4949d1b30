/*
 * Works out the three quartiles by dropping missing values, sorting the rest and interpolating
 * between neighbours.
 */
#include "Quartiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The p-quantile of sorted, non-empty values.
double Quantile(const std::vector<double>& inSorted, double inP)
{
    // A fractional index: for 1, 2, 3, 4 and p = 0.25 it is 0.75, which gives 1 + 0.75 * (2 - 1) =
    // 1.75.
    const double at = inP * static_cast<double>(inSorted.size() - 1);
    const size_t below = static_cast<size_t>(std::floor(at));
    // Capped so that a single value is its own neighbour.
    const size_t above = std::min(below + 1, inSorted.size() - 1);
    return inSorted[below] + (at - static_cast<double>(below)) * (inSorted[above] - inSorted[below]);
}
} // namespace

Quartiles Quartiles::Of(std::vector<double> inValues)
{
    // Must come before the sort, whose ordering NaN would break.
    std::erase_if(inValues, [](double inValue) { return std::isnan(inValue); });
    Quartiles quartiles;
    quartiles.Count = inValues.size();
    if (inValues.empty())
    {
        quartiles.Lower = quartiles.Median = quartiles.Upper = std::numeric_limits<double>::quiet_NaN();
        return quartiles;
    }
    std::sort(inValues.begin(), inValues.end());
    quartiles.Lower = Quantile(inValues, 0.25);
    quartiles.Median = Quantile(inValues, 0.5);
    quartiles.Upper = Quantile(inValues, 0.75);
    return quartiles;
}

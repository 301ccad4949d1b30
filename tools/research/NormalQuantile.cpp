/*
 * Turns a probability into a z score: a rational approximation gives a first value, and one
 * correction step refines it. The formula depends on whether the probability lies in a tail or in
 * the middle.
 */
#include "NormalQuantile.h"

#include <cmath>
#include <limits>
#include <numbers>

double NormalQuantile::Of(double inP)
{
    // The negated form also catches an input that is not a number.
    if (!(inP > 0.0 && inP < 1.0))
    {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Acklam's rational approximation (relative error below 1.2e-9), then one Halley step on the normal
    // distribution function, which brings it to the precision of a double.
    constexpr double A[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                            1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr double B[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                            6.680131188771972e+01, -1.328068155288572e+01};
    constexpr double C[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                            -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr double D[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                            3.754408661907416e+00};
    constexpr double LOW = 0.02425;
    double x = 0.0;
    if (inP < LOW || inP > 1.0 - LOW)
    {
        // The tail formula works on the smaller tail. For 0.99 it uses 0.01, and the negative
        // result is turned positive below.
        const double q = std::sqrt(-2.0 * std::log(inP < LOW ? inP : 1.0 - inP));
        x = (((((C[0] * q + C[1]) * q + C[2]) * q + C[3]) * q + C[4]) * q + C[5]) /
            ((((D[0] * q + D[1]) * q + D[2]) * q + D[3]) * q + 1.0);
        x = inP < LOW ? x : -x;
    }
    else
    {
        const double q = inP - 0.5;
        const double r = q * q;
        x = (((((A[0] * r + A[1]) * r + A[2]) * r + A[3]) * r + A[4]) * r + A[5]) * q /
            (((((B[0] * r + B[1]) * r + B[2]) * r + B[3]) * r + B[4]) * r + 1.0);
    }
    // The error is the distribution function at x minus the wanted probability.
    const double error = 0.5 * std::erfc(-x / std::numbers::sqrt2) - inP;
    // Multiplying by the root and the exponential divides the error by the normal density at x.
    const double u = error * std::sqrt(2.0 * std::numbers::pi) * std::exp(x * x / 2.0);
    return x - u / (1.0 + x * u / 2.0);
}

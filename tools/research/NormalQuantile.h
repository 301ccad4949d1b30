#pragma once

// The quantile function of the standard normal distribution, z(p), which turns a rate into the z score of
// signal detection theory.
class NormalQuantile
{
public:
    // For 0 < inP < 1, within 1e-12 of the exact value; NaN outside.
    static double Of(double inP);
};

/*
 * Evaluates each relation as a pure function of its arguments, without range checks, so callers
 * must keep inputs sensible. The density and psychrometer relations build on SatPressure.
 */
#include "psychro/air_relations.h"

#include <cmath>

namespace qinglan {

double SatPressure(double t) {
    // At t = 0.01 b is 1 and every term but the last vanishes, leaving 101325 × 10^-2.2195768,
    // about 611 Pa.
    const double b = (t + zeroCelsius) / triplePoint;
    const double E = 10.79574 * (1 - 1 / b) - 5.028 * std::log10(b) +
                     1.50475E-4 * (1 - std::pow(10.0, -8.2969 * (b - 1))) +
                     0.42873E-3 * (std::pow(10.0, 4.76955 * (1 - 1 / b)) - 1) - 2.2195768;
    return standardPressure * std::pow(10.0, E);
}

// Needs pv below B, as the divisor reaches zero when they meet. 1000 Pa at 101325 Pa gives 622 /
// 100325, about 0.0062.
double HumidityRatio(double pv, double B) { return molarMassRatio * pv / (B - pv); }

double VapourPressure(double d, double B) { return d * B / (molarMassRatio + d); }

double Enthalpy(double t, double d) { return dryAirSpecificHeat * t + (vapourSpecificHeat * t + latentHeatAtZero) * d; }

double DryBulbOfEnthalpy(double h, double d) {
    return (h - latentHeatAtZero * d) / (vapourSpecificHeat * d + dryAirSpecificHeat);
}

double PsychrometerVapourPressure(double t, double tw, double A, double B) { return SatPressure(tw) - A * B * (t - tw); }

double Density(double t, double phi, double B) {
    const double T = t + zeroCelsius;
    return 0.00349 * B / T - 0.00134 * (phi * 0.01) * SatPressure(t) / T;
}

}  // namespace qinglan

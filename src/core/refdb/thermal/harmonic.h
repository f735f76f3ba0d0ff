// Periodic heat flow through a layered construction: the steady quantities
// (R, K), the heat-storage quantities of the thermal-design practice (S, D)
// and the exact periodic transmittance of the transfer-matrix method.
#pragma once

#include <complex>

#include "refdb/thermal/construction.h"

namespace qinglan {

inline constexpr double dayHours = 24;

// S = sqrt(2π·λ·c·ρ / (3.6·T)), W/(m²·°C); c in kJ/(kg·°C), T in hours.
double heatStorageCoefficient(double conductivity, double density, double specificHeat,
                              double periodHours = dayHours);
double heatStorageCoefficient(const Layer& layer);

// R = δ/λ, m²·°C/W.
double thermalResistance(const Layer& layer);
// D = Σ R·S of the 24-hour period.
double thermalInertia(const Construction& c);
// K = 1 / (1/αw + Σ R + 1/αn).
double uValue(const Construction& c);

// Y_n: the complex amplitude of the heat flux into a room held at constant
// temperature per unit complex amplitude of the outside temperature, for the
// n-th harmonic of the day (n ≥ 1). A massless construction has Y_n = K;
// mass lowers the modulus and turns the phase negative (a delay).
std::complex<double> periodicTransmittance(const Construction& c, int harmonic, double periodHours = dayHours);

struct HarmonicResponse {
    double decrement = 0;  // f_n = |Y_n| / K, at most 1
    double timeShift = 0;  // hours, in [0, period / n)
};

HarmonicResponse harmonicResponse(const Construction& c, int harmonic, double periodHours = dayHours);

}  // namespace qinglan

#include "systems/epsilon_line.h"

#include <cmath>

#include "psychro/air_relations.h"

namespace qinglan {

double heatMoistureRatio(double Q, double W) { return 3600 * Q / W; }

EpsilonLine::EpsilonLine(const AirPoint& N, double Q, double W, double B) : N_(N), B_(B) {
    // A moisture load too small for the ratio to be a number is none.
    sensibleOnly_ = W == 0 || !std::isfinite(heatMoistureRatio(Q, W));
    if (!sensibleOnly_) epsilon_ = heatMoistureRatio(Q, W);
}

AirPoint EpsilonLine::atTemperature(double t) const {
    if (sensibleOnly_) return airAtDryD(t, N_.d, B_);
    const double d = (N_.h - epsilon_ * N_.d - dryAirSpecificHeat * t) /
                     (vapourSpecificHeat * t + latentHeatAtZero - epsilon_);
    return airAtDryD(t, d, B_);
}

AirPoint EpsilonLine::atEnthalpy(double h) const {
    if (sensibleOnly_) return airAtEnthalpyD(h, N_.d, B_);
    return airAtEnthalpyD(h, N_.d - (N_.h - h) / epsilon_, B_);
}

std::optional<AirPoint> EpsilonLine::atLeavingRH(double phi, double fanRise) const {
    // Along the line downwards from N the air's humidity ratio falls slower
    // than that of air at φ (the saturation side is steep), so the excess of
    // the line's d over the φ curve's changes sign once.
    auto excess = [&](double t) {
        const AirPoint p = atTemperature(t);
        return p.d - humidityRatioAt(t - fanRise, phi, B_);
    };
    double hi = N_.t;
    if (!(excess(hi) < 0)) return std::nullopt;
    // Steps of one kelvin down to where the line crosses, while it stays above d = 0.
    double lo = hi - 1;
    while (!(excess(lo) > 0)) {
        if (!(atTemperature(lo).d > 0) || lo < N_.t - 80) return std::nullopt;
        hi = lo;
        lo -= 1;
    }
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (excess(mid) > 0 ? lo : hi) = mid;
    }
    const AirPoint p = atTemperature((lo + hi) / 2);
    if (!(p.d > 0) || !std::isfinite(p.d)) return std::nullopt;
    return p;
}

}  // namespace qinglan

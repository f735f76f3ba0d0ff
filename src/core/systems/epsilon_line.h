// The heat-moisture ratio line (热湿比线) through a room state: every supply
// state on it takes up the room's heat and moisture in their own ratio.
#pragma once

#include <optional>

#include "systems/air_point.h"

namespace qinglan {

// Latent heat of the moisture the room loads leave out, kJ/kg: the design
// value of r of the air-conditioning handbooks.
inline constexpr double moistureLatentHeat = 2500;

// ε = 3600·Q / W, kJ/kg, Q in W and W in g/h.
double heatMoistureRatio(double Q, double W);

class EpsilonLine {
public:
    // Through N with ratio ε = 3600·Q/W; without moisture (W = 0) the line is
    // that of sensible heat alone, d = d_N.
    EpsilonLine(const AirPoint& N, double Q, double W, double B);

    const AirPoint& room() const { return N_; }
    bool sensibleOnly() const { return sensibleOnly_; }
    double epsilon() const { return epsilon_; }

    // The point at dry bulb t: from h = h_N − ε·(d_N − d) and h = 1.01·t + (1.84·t + 2501)·d,
    // d = (h_N − ε·d_N − 1.01·t) / (1.84·t + 2501 − ε).
    AirPoint atTemperature(double t) const;
    // The point of enthalpy h: d = d_N − (h_N − h)/ε.
    AirPoint atEnthalpy(double h) const;
    // The point of the line below N whose air, cooled by `fanRise` K at the
    // same humidity ratio, has relative humidity φ: the supply state of a coil
    // leaving at φ (机器露点) followed by the fan. None when the line does not
    // reach φ below the room state.
    std::optional<AirPoint> atLeavingRH(double phi, double fanRise) const;

private:
    AirPoint N_;
    double epsilon_ = 0;
    bool sensibleOnly_ = false;
    double B_;
};

}  // namespace qinglan

// The periodic steady-state response of a construction to a repeating day of
// outside temperatures, harmonic by harmonic.
#pragma once

#include <array>
#include <complex>

#include "base/hourly_series.h"
#include "refdb/thermal/construction.h"

namespace qinglan {

// The heat flux q(τ) into a room held at t_n, written as the temperature
// t_n + q(τ)/K, for the outside (sol-air) temperatures of hours 1 to 24
// repeated day after day. The daily mean passes unchanged; each of the 12
// daily harmonics is damped by |Y_n|/K and delayed by the phase of Y_n. The
// result does not depend on t_n.
class PeriodicResponse {
public:
    PeriodicResponse(const Construction& c, const HourlySeries& outside);

    // At any clock time of the day, hours (the hourly values lie on 1, 2, ..., 24).
    double at(double hour) const;
    HourlySeries hourly() const;

private:
    double mean_ = 0;
    std::array<std::complex<double>, 12> damped_{};  // amplitude of harmonic n at index n − 1
};

// Complex amplitude Θ_n of harmonic n (1..12) of hourly values on hours 1..24,
// so that t(h) = mean + Σ Re(Θ_n e^{iω_n h}) with ω_n = 2πn/24 h.
std::complex<double> harmonicAmplitude(const HourlySeries& t, int n);

// PeriodicResponse(c, outside).hourly().
HourlySeries coolingLoadTemperatures(const Construction& c, const HourlySeries& outside);

}  // namespace qinglan

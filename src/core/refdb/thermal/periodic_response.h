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

// PeriodicResponse(c, outside).hourly().
HourlySeries coolingLoadTemperatures(const Construction& c, const HourlySeries& outside);

}  // namespace qinglan

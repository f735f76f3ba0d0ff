// The hourly outdoor air temperature of the design day, from the summer
// air-conditioning dry bulb and daily mean of the climate table: the daily
// mean plus the daily range shaped by the hourly coefficients.
#pragma once

#include <array>

#include "base/hourly_series.h"

namespace qinglan {

// Hour 1 first; the coefficient of the warmest hour (14) is 0.52, so that
// hour is exactly Txk.
inline constexpr std::array<double, 24> dailyTemperatureCoefficients{
    -0.35, -0.38, -0.42, -0.45, -0.47, -0.41, -0.28, -0.12, 0.03, 0.16, 0.29, 0.40,
    0.48,  0.52,  0.51,  0.43,  0.39,  0.28,  0.14,  0.00, -0.10, -0.17, -0.23, -0.28};

// t_out[h] = Txd + (Txk − Txd) × β[h] / 0.52; Txk the summer air-conditioning
// outdoor dry bulb, Txd the summer daily mean, both °C.
HourlySeries outdoorTemperatures(double Txk, double Txd);

}  // namespace qinglan

/*
 * Scales the daily swing by hour: Txk 35, Txd 30 and coefficient 0.00 give 30.
 */
#include "cooling/outdoor_temperature.h"

namespace qinglan {

HourlySeries outdoorTemperatures(double Txk, double Txd) {
    HourlySeries t{};
    for (int h = 0; h < 24; ++h)
        t[h] = Txd + (Txk - Txd) * dailyTemperatureCoefficients[h] / 0.52;
    return t;
}

}  // namespace qinglan

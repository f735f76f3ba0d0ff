// A state of moist air at a given atmospheric pressure, from any two of its
// properties, through the relations of the moist-air library: the points of an
// air-handling process on the psychrometric chart.
#pragma once

namespace qinglan {

struct AirPoint {
    double t = 0;    // dry bulb, °C
    double d = 0;    // humidity ratio, kg/kg dry air
    double h = 0;    // enthalpy, kJ/kg dry air
    double phi = 0;  // relative humidity, %
    double rho = 0;  // density, kg/m³
};

// t and d known: h = 1.01·t + (1.84·t + 2501)·d, φ = p_v / p_s(t).
AirPoint airAtDryD(double t, double d, double B);
// t and φ known: p_v = φ·p_s(t), d = 0.622·p_v / (B − p_v).
AirPoint airAtDryRH(double t, double phi, double B);
// h and d known: t = (h − 2501·d) / (1.84·d + 1.01).
AirPoint airAtEnthalpyD(double h, double d, double B);
// Dry and wet bulb known: p_v = p_s(t_w) − A·B·(t − t_w).
AirPoint airAtDryWet(double t, double tw, double A, double B);

// The humidity ratio of air at t with relative humidity φ (%).
double humidityRatioAt(double t, double phi, double B);
// The temperature at which air of humidity ratio d has relative humidity φ
// (%): p_s(t) = p_v(d) / φ, solved by bisection between −50 and 100 °C.
double temperatureAtRH(double d, double phi, double B);

}  // namespace qinglan

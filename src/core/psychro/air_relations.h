// The relations of moist air, one per quantity, with the source of each
// constant. Temperatures t in °C, pressures in Pa, humidity ratio d in kg of
// vapour per kg of dry air, enthalpy h in kJ per kg of dry air.
#pragma once

namespace qinglan {

// 0 °C on the absolute scale, K.
inline constexpr double zeroCelsius = 273.15;
// Triple point of water, K: the reference temperature of the Goff-Gratch formula.
inline constexpr double triplePoint = 273.16;
// The atmospheric pressure of a standard atmosphere, Pa.
inline constexpr double standardPressure = 101325;
// Ratio of the molar masses of water vapour and dry air, 18.015 / 28.965.
inline constexpr double molarMassRatio = 0.622;
// c_p of dry air, kJ/(kg·°C), the design-handbook value.
inline constexpr double dryAirSpecificHeat = 1.01;
// c_p of water vapour, kJ/(kg·°C), the design-handbook value.
inline constexpr double vapourSpecificHeat = 1.84;
// Latent heat of vaporisation of water at 0 °C, kJ/kg.
inline constexpr double latentHeatAtZero = 2501;
// The psychrometer coefficient every run sets, 1/°C.
inline constexpr double psychrometerCoefficient = 0.0006725;
// W per (kJ/kg × m³/h) of fresh air: 1.2 kg/m³ of air, 1000 W per kW, 3600 s per hour.
inline constexpr double freshAirFactor = 1.2 * 1000 / 3600;

// p_s(t), saturation vapour pressure over water (Goff-Gratch, 1946, referred to
// the triple point); the same formula below 0 °C.
double SatPressure(double t);

// d = 0.622 × p_v / (B − p_v), at atmospheric pressure B.
double HumidityRatio(double pv, double B);

// p_v = d × B / (0.622 + d), the inverse of HumidityRatio.
double VapourPressure(double d, double B);

// h = 1.01 × t + (1.84 × t + 2501) × d.
double Enthalpy(double t, double d);

// t = (h − 2501 × d) / (1.84 × d + 1.01), the inverse of Enthalpy.
double DryBulbOfEnthalpy(double h, double d);

// p_v = p_s(t_w) − A × B × (t − t_w), the psychrometer equation.
double PsychrometerVapourPressure(double t, double tw, double A, double B);

// ρ = 0.00349 × B / T − 0.00134 × φ × p_s(t) / T, kg/m³ (the ideal-gas mixture of
// dry air and vapour in the rounded form of the design handbooks); φ in %.
double Density(double t, double phi, double B);

}  // namespace qinglan

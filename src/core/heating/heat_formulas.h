// The formulas of the heat-loss calculation, one per step of the method.
#pragma once

#include <optional>
#include <string_view>

namespace qinglan {

// The percentages of AddDate that both heat runs apply.
struct HeatAdditions {
    double Dir_N = 0, Dir_E = 0, Dir_SE = 0, Dir_S = 0;  // orientation corrections β_o
    double X_Wind = 0;      // β_w
    double X_Wall_D = 0;    // rooms with external walls on two or more sides
    double X_Win_Wall = 0;  // β_r
    double X_Time = 0;      // β_t
};

// Two percent per metre of room height above 4 m, at most fifteen percent (a fraction).
double heightAddition(double roomHeight);

// β_o of a direction name, percent; none outside the eight names.
std::optional<double> orientationCorrection(std::string_view direction, const HeatAdditions& additions);

// α_1 of a window grade "一级".."五级", m³/(m·h·Pa^b); none for any other text.
std::optional<double> windowGradeFactor(std::string_view grade);

// The infiltration exponent b of a window type; none outside the eight types.
std::optional<double> jointExponent(std::string_view windowType);

// What the infiltration of one window row depends on besides the window.
struct InfiltrationSite {
    double v = 0;       // winter wind speed, m/s
    double tw = 0;      // outdoor design temperature, °C
    double t_s = 0;     // stack shaft temperature, °C
    double C_r = 0;     // stack-pressure coefficient
    double alpha1 = 0;  // window-grade factor
    double H_tot = 0;   // building height, m
};

// Height of the window centre above ground for a floor whose top is at z, m.
double windowCentreHeight(double z);
// m, the combined wind and stack pressure coefficient of a window at height h.
double combinedPressureCoefficient(const InfiltrationSite& site, double h, double n, double b);
// Q_inf, W: cold air through the joints of `count` windows of joint length `jointLength` each.
double infiltrationLoss(const InfiltrationSite& site, double z, double n, double b, double jointLength,
                        double count, double t_n);

}  // namespace qinglan

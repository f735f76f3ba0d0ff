/*
 * Holds the arithmetic and the name lookups of the heat-loss method as functions without shared
 * state. infiltrationLoss chains the others: floor top to window height, height to pressure
 * coefficient, coefficient to air volume and then heat. The lookups return nothing for an unknown
 * name, which leaves the choice between a fallback and an error to the caller.
 */
#include "heating/heat_formulas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qinglan {

double heightAddition(double roomHeight) {
    if (roomHeight <= 4) return 0;
    // A 6 m room gets 0.04; the cap of 0.15 is reached at 11.5 m.
    return std::min((roomHeight - 4) * 0.02, 0.15);
}

std::optional<double> orientationCorrection(std::string_view direction, const HeatAdditions& a) {
    if (direction == "北" || direction == "东北" || direction == "西北") return a.Dir_N;
    if (direction == "东" || direction == "西") return a.Dir_E;
    if (direction == "东南" || direction == "西南") return a.Dir_SE;
    if (direction == "南") return a.Dir_S;
    return std::nullopt;
}

std::optional<double> windowGradeFactor(std::string_view grade) {
    struct Grade { const char* name; double alpha1; };
    static constexpr std::array<Grade, 5> grades = {
        {{"一级", 0.1}, {"二级", 0.3}, {"三级", 0.5}, {"四级", 0.8}, {"五级", 1.2}}};
    // The comparison is exact, so a name with extra blanks finds nothing.
    for (const auto& g : grades)
        if (grade == g.name) return g.alpha1;
    return std::nullopt;
}

std::optional<double> jointExponent(std::string_view windowType) {
    struct Type { const char* name; double b; };
    static constexpr std::array<Type, 8> types = {{{"单层木窗", 0.56},
                                                   {"双层木窗", 0.56},
                                                   {"单层钢窗", 0.67},
                                                   {"双层钢窗", 0.67},
                                                   {"单层铝合金窗", 0.78},
                                                   {"双层铝合金窗", 0.78},
                                                   {"单层塑钢窗", 0.78},
                                                   {"双层塑钢窗", 0.78}}};
    for (const auto& t : types)
        if (windowType == t.name) return t.b;
    return std::nullopt;
}

double windowCentreHeight(double z) {
    double h = z - 1.5;
    // A floor top of 1.5 m or less, including the 0 that zOf gives for an unknown floor, yields
    // 1.5. This keeps h positive, as the stack term divides by a power of it.
    return h <= 0 ? 1.5 : h;
}

// Wind speed and b must not be 0, since both end up in a divisor. The stack term vanishes at half
// the building height (H_tot 30, h 15) and, with a shaft warmer than outdoors, turns negative
// above it, so the result can be negative.
double combinedPressureCoefficient(const InfiltrationSite& s, double h, double n, double b) {
    // The stack term; 100 is 70 / 0.7.
    double C = 100 * (0.5 * s.H_tot - h) / (std::pow(h, 0.4) * s.v * s.v) * (s.t_s - s.tw) / (s.t_s + 273);
    // 0.7: wind-pressure difference coefficient; 0.3 h^0.4: height correction of the wind speed.
    return s.C_r * 0.7 * 0.3 * std::pow(h, 0.4) * (std::pow(n, 1 / b) + C);
}

double infiltrationLoss(const InfiltrationSite& s, double z, double n, double b, double jointLength,
                        double count, double t_n) {
    double h = windowCentreHeight(z);
    double m = combinedPressureCoefficient(s, h, n, b);
    // Basic infiltration per metre of joint, m³/(m·h); 1.25 kg/m³ is the air density.
    double L0 = s.alpha1 * std::pow(0.5 * 1.25 * s.v * s.v, b);
    // A negative m raised to a fractional power would be NaN, so zero or less counts as no
    // infiltration.
    double L = m > 0 ? std::pow(m, b) * jointLength * L0 : 0;
    return 0.2814 * 1.25 * L * (t_n - s.tw) * count;
}

}  // namespace qinglan

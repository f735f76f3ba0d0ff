/*
 * Follows light through one pane, from surface reflection and absorption along the refracted path
 * to the pane's totals, and combines two equal panes from those totals. In both cases the returned
 * shares add up to 1.
 */
#include "cooling/solar/glass_optics.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace qinglan {

namespace {

constexpr double radian = std::numbers::pi / 180;

double square(double x) { return x * x; }

}  // namespace

std::string paneCountMessage(int layers) {
    return fmt::format("玻璃层数为{}层，只能计算单层或双层玻璃", layers);
}

Expected<GlassProperties> GlassOptics(int L, int layers, double K, double n, double theta) {
    if (layers != 1 && layers != 2) return Expected<GlassProperties>::failure(paneCountMessage(layers));
    // At grazing incidence or with the sun behind the glass everything counts as reflected.
    if (theta >= 90) return GlassProperties{0, 1, 0, 0};

    const double th = theta * radian;
    const double sinRefracted = std::sin(th) / n;
    const double refracted = std::asin(sinRefracted);
    double r;
    // Near normal incidence the general formula tends to 0 / 0, so its limit is used; n = 1.5
    // gives 0.04.
    if (theta <= 0.1)
        r = square((n - 1) / (n + 1));
    else
        r = 0.5 * (square(std::tan(th - refracted)) / square(std::tan(th + refracted)) +
                   square(std::sin(th - refracted)) / square(std::sin(th + refracted)));

    const double cosRefracted = std::sqrt(1 - square(std::sin(th)) / square(n));
    const double a = std::pow(std::exp(-K * L), 1 / cosRefracted);

    // The denominator sums the repeated reflections inside the pane. Without absorption, r = 0.04
    // gives tau1 0.923 and rho1 0.077.
    const double tau1 = square(1 - r) * a / (1 - square(r) * square(a));
    const double rho1 = r + r * a * tau1;
    const double alpha1 = 1 - tau1 - rho1;
    if (layers == 1) return GlassProperties{tau1, rho1, alpha1, 0};

    // Accounts for light bouncing between the panes.
    const double inter = 1 - square(rho1);
    return GlassProperties{
        square(tau1) / inter,
        rho1 + square(tau1) * rho1 / inter,
        (1 - square(rho1) + tau1 * rho1) * alpha1 / inter,
        tau1 * alpha1 / inter,
    };
}

}  // namespace qinglan

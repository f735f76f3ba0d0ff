#include "psychro/moist_air.h"

#include <cmath>

namespace qinglan {

namespace {

constexpr int roundLimit = 501;
constexpr const char* rangeMessage = "所给的水蒸汽分压力值超出计算范围！";
constexpr const char* failedMessage = "计算失败！";

double absolute(double t) { return t + 273.15; }

}  // namespace

double SatPressure(double t) {
    double b = absolute(t) / 273.16;
    double E = 10.79574 * (1 - 1 / b) - 5.028 * std::log10(b) +
               1.50475E-4 * (1 - std::pow(10.0, -8.2969 * (b - 1))) +
               0.42873E-3 * (std::pow(10.0, 4.76955 * (1 - 1 / b)) - 1) - 2.2195768;
    return 101325 * std::pow(10.0, E);
}

double MoistAir::SatTemperature(double p) {
    if (p < SatPressure(-50) || p > SatPressure(100)) {
        report_->error(rangeMessage);
        return 0;
    }
    double lo = -50, hi = 100;
    for (int round = 0; round < roundLimit; ++round) {
        double mid = (lo + hi) / 2;
        if (std::fabs(lo - mid) <= 0.001) return lo;
        if (SatPressure(mid) - p > 0)
            hi = mid;
        else
            lo = mid;
    }
    report_->error(failedMessage);
    return 0;
}

double MoistAir::WetBulb(double t, double pv) {
    double tw = 15;
    for (int round = 0; round < roundLimit; ++round) {
        double next = t - (SatPressure(tw) - pv) / A / B;
        if (std::fabs(next - tw) <= 1E-4) return tw;
        tw = tw + 0.05 * (next - tw);
    }
    report_->error(failedMessage);
    return 0;
}

double MoistAir::DryBulbFromEnthalpy(double h, double phi) {
    double t = 20;
    double f = phi / 100;
    for (int round = 0; round < roundLimit; ++round) {
        double p = SatPressure(t) * f;
        d = 0.622 * p / (B - p);
        double next = (h - 2501 * d) / (1.84 * d + 1.01);
        if (std::fabs(next - t) <= 1E-4) return next;
        t = t + 0.1 * (next - t);
    }
    report_->error(failedMessage);
    return 0;
}

double MoistAir::DewPoint(double d) { return SatTemperature(d * B / (0.622 + d)); }

namespace {

double humidityRatio(double pv, double B) { return 0.622 * pv / (B - pv); }
double vapourPressure(double d, double B) { return d * B / (0.622 + d); }
double enthalpy(double t, double d) { return 1.01 * t + (1.84 * t + 2501) * d; }
double density(double t, double phi, double B) {
    double T = absolute(t);
    return 0.00349 * B / T - 0.00134 * (phi * 0.01) * SatPressure(t) / T;
}

}  // namespace

bool MoistAir::StateFromDryWet(double t, double tw) {
    if (tw > t) report_->error("湿球温度不能大于干球温度！");
    pv = SatPressure(tw) - A * B * (t - tw);
    phi = pv / SatPressure(t) * 100;
    d = humidityRatio(pv, B);
    h = enthalpy(t, d);
    rho = density(t, phi, B);
    td = DewPoint(d);
    return true;
}

bool MoistAir::StateFromDryRH(double t, double phi) {
    pv = SatPressure(t) * phi / 100;
    tw = WetBulb(t, pv);
    d = humidityRatio(pv, B);
    h = enthalpy(t, d);
    this->phi = phi;
    rho = density(t, phi, B);
    td = DewPoint(d);
    return true;
}

bool MoistAir::StateFromDryD(double t, double d) {
    pv = vapourPressure(d, B);
    tw = WetBulb(t, pv);
    phi = pv / SatPressure(t) * 100;
    if (phi < 0 || phi > 100) {
        report_->error("输入数据不合理，请检查含湿量！");
        tw = 0;
        phi = 0;
        pv = 0;
        return false;
    }
    this->d = d;
    h = enthalpy(t, d);
    rho = density(t, phi, B);
    td = DewPoint(d);
    return true;
}

bool MoistAir::StateFromEnthalpyRH(double h, double phi) {
    t = DryBulbFromEnthalpy(h, phi);
    pv = SatPressure(t) * phi * 0.01;
    tw = WetBulb(t, pv);
    this->h = enthalpy(t, d);
    this->phi = phi;
    rho = density(t, phi, B);
    td = DewPoint(d);
    return true;
}

}  // namespace qinglan

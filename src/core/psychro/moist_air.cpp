/*
 * Completes a state of moist air from two known quantities. Relations without a direct inverse are
 * solved by bisection or damped iteration, and the StateFrom methods then fill the fields in order
 * of dependence. A solver that fails reports an error and returns 0, which its caller goes on to
 * use as a value.
 */
#include "psychro/moist_air.h"

#include <cmath>

namespace qinglan {

namespace {

constexpr int roundLimit = 501;
constexpr const char* rangeMessage = "所给的水蒸汽分压力值超出计算范围！";
constexpr const char* failedMessage = "计算失败！";

}  // namespace

double MoistAir::SatTemperature(double p) {
    // Saturation pressure rises with temperature, so these bounds ensure that the bisection starts
    // with the answer between lo and hi.
    if (p < SatPressure(-50) || p > SatPressure(100)) {
        report_->error(rangeMessage);
        return 0;
    }
    double lo = -50, hi = 100;
    for (int round = 0; round < roundLimit; ++round) {
        double mid = (lo + hi) / 2;
        // The 150 degree span is halved 17 times before this holds, far below roundLimit. lo stays
        // on the side at or below the answer.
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
        // A full step would diverge: near 15 °C the pressure rises about 110 Pa per degree against
        // 0.0006725 × 101325 = 68, so an error grows 1.6-fold each round. With 0.05 it shrinks to
        // about 0.87.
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
        // Sets the member as well: StateFromEnthalpyRH uses the value left by the last round.
        d = HumidityRatio(p, B);
        double next = DryBulbOfEnthalpy(h, d);
        if (std::fabs(next - t) <= 1E-4) return next;
        t = t + 0.1 * (next - t);
    }
    report_->error(failedMessage);
    return 0;
}

double MoistAir::DewPoint(double d) { return SatTemperature(VapourPressure(d, B)); }

bool MoistAir::StateFromDryWet(double t, double tw) {
    if (tw > t) report_->error("湿球温度不能大于干球温度！");
    pv = PsychrometerVapourPressure(t, tw, A, B);
    phi = pv / SatPressure(t) * 100;
    d = HumidityRatio(pv, B);
    h = Enthalpy(t, d);
    rho = Density(t, phi, B);
    td = DewPoint(d);
    return true;
}

bool MoistAir::StateFromDryRH(double t, double phi) {
    pv = SatPressure(t) * phi / 100;
    tw = WetBulb(t, pv);
    d = HumidityRatio(pv, B);
    h = Enthalpy(t, d);
    // The parameter hides the member of the same name, hence this->.
    this->phi = phi;
    rho = Density(t, phi, B);
    td = DewPoint(d);
    return true;
}

bool MoistAir::StateFromDryD(double t, double d) {
    pv = VapourPressure(d, B);
    tw = WetBulb(t, pv);
    phi = pv / SatPressure(t) * 100;
    // Below 0 the given d was negative; above 100 it exceeds what air at t can hold. Only the
    // three fields set so far are cleared, and the others keep their earlier values.
    if (phi < 0 || phi > 100) {
        report_->error("输入数据不合理，请检查含湿量！");
        tw = 0;
        phi = 0;
        pv = 0;
        return false;
    }
    this->d = d;
    h = Enthalpy(t, d);
    rho = Density(t, phi, B);
    td = DewPoint(d);
    return true;
}

bool MoistAir::StateFromEnthalpyRH(double h, double phi) {
    t = DryBulbFromEnthalpy(h, phi);
    pv = SatPressure(t) * phi * 0.01;
    tw = WetBulb(t, pv);
    // Recomputed from the solved t and d, so that the stored fields agree with each other.
    this->h = Enthalpy(t, d);
    this->phi = phi;
    rho = Density(t, phi, B);
    td = DewPoint(d);
    return true;
}

}  // namespace qinglan

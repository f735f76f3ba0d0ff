/*
 * Every state is completed by airAtDryD: the other functions that return a point first reduce
 * their two known properties to t and d, so all points rest on the same relations.
 */
#include "systems/air_point.h"

#include "psychro/air_relations.h"

namespace qinglan {

AirPoint airAtDryD(double t, double d, double B) {
    AirPoint p;
    p.t = t;
    p.d = d;
    p.h = Enthalpy(t, d);
    // Must be set before the density, which is calculated from it.
    p.phi = VapourPressure(d, B) / SatPressure(t) * 100;
    p.rho = Density(t, p.phi, B);
    return p;
}

AirPoint airAtDryRH(double t, double phi, double B) { return airAtDryD(t, humidityRatioAt(t, phi, B), B); }

AirPoint airAtEnthalpyD(double h, double d, double B) { return airAtDryD(DryBulbOfEnthalpy(h, d), d, B); }

AirPoint airAtDryWet(double t, double tw, double A, double B) {
    return airAtDryD(t, HumidityRatio(PsychrometerVapourPressure(t, tw, A, B), B), B);
}

double humidityRatioAt(double t, double phi, double B) { return HumidityRatio(SatPressure(t) * phi / 100, B); }

double temperatureAtRH(double d, double phi, double B) {
    const double ps = VapourPressure(d, B) / (phi / 100);
    // One end moves at each step, so a pressure beyond the bracket gives its nearer end, −50 or
    // 100, and no error.
    double lo = -50, hi = 100;
    // p_s rises with t: 60 halvings close the bracket far below a millikelvin.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (SatPressure(mid) > ps ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace qinglan

// Properties of moist air at a given atmospheric pressure. A caller sets the
// two settings, calls one state operation and reads the values it needs before
// the next operation overwrites them; values an operation does not set keep
// their previous contents.
#pragma once

#include "base/reporter.h"
#include "psychro/air_relations.h"

namespace qinglan {

class MoistAir {
public:
    // Failure messages of the iterations go to `report`; the operation then
    // returns as the algorithm says and the caller goes on.
    MoistAir(double A, double B, Reporter& report) : A(A), B(B), report_(&report) {}

    // Settings.
    double A;  // psychrometer coefficient, 1/°C
    double B;  // atmospheric pressure, Pa

    // State.
    double t = 0;    // dry-bulb, °C
    double tw = 0;   // wet-bulb, °C
    double td = 0;   // dew point, °C
    double d = 0;    // humidity ratio, kg/kg dry air
    double phi = 0;  // relative humidity, %
    double h = 0;    // enthalpy, kJ/kg dry air
    double pv = 0;   // vapour partial pressure, Pa
    double rho = 0;  // density, kg/m³

    // Temperature whose saturation pressure is p; 0 after a message when p lies
    // outside the range of -50 to 100 °C or the bisection does not close.
    double SatTemperature(double p);
    // Wet bulb of air at t with vapour pressure pv; 0 after a message when it does not converge.
    double WetBulb(double t, double pv);
    // Dry bulb of air of enthalpy h and relative humidity phi; also sets d.
    double DryBulbFromEnthalpy(double h, double phi);
    // Dew point of humidity ratio d.
    double DewPoint(double d);

    // Sets pv, phi, d, h, rho, td. A wet bulb above the dry bulb is reported
    // and the state still computed from the given values.
    bool StateFromDryWet(double t, double tw);
    // Sets pv, tw, d, h, rho, td and phi.
    bool StateFromDryRH(double t, double phi);
    // Sets pv, tw, phi, h, rho, td and d; false (tw, phi, pv set to 0) when the
    // humidity ratio gives a relative humidity outside 0 to 100 %.
    bool StateFromDryD(double t, double d);
    // Sets t, d, pv, tw, h, rho, td and phi.
    bool StateFromEnthalpyRH(double h, double phi);

    Reporter& reporter() const { return *report_; }

private:
    Reporter* report_;
};

}  // namespace qinglan

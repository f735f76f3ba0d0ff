#include "systems/supply_air.h"

#include <cmath>

#include <fmt/format.h>

#include "base/numbers.h"

namespace qinglan {

namespace {

// The 1000 turns kJ into J: 5000 W over 10 kJ/kg needs 0.5 kg/s.
double massFlow(double Q, const AirPoint& N, const AirPoint& O) { return Q / (1000 * (N.h - O.h)); }

}  // namespace

Expected<Supply> supplyFor(const EpsilonLine& line, double Q, const SupplySettings& settings,
                           const std::function<double(const AirPoint&)>& minimumFlow) {
    const AirPoint& N = line.room();
    if (!(Q > 0)) return Expected<Supply>::failure("冷负荷不大于0，不需要送冷风");
    Supply s;
    if (settings.mode == SupplyMode::DeltaT) {
        s.O = line.atTemperature(N.t - settings.deltaT);
        if (!(s.O.d >= 0) || !(s.O.phi <= 100))
            return Expected<Supply>::failure(fmt::format(
                "送风状态点超出饱和线（送风温度{}℃时相对湿度{}%），请减小送风温差或改用机器露点送风",
                formatFixed(s.O.t, 1), std::isfinite(s.O.phi) ? formatFixed(s.O.phi, 1) : "—"));
    } else {
        auto O = line.atLeavingRH(settings.leavingRH, settings.fanRise);
        if (!O)
            return Expected<Supply>::failure(fmt::format("热湿比线在室内状态点以下与相对湿度{}%线没有交点",
                                                         formatGeneral(settings.leavingRH)));
        s.O = *O;
    }
    s.G = massFlow(Q, N, s.O);
    if (s.G < minimumFlow(s.O)) {
        s.raised = true;
        // The minimum follows ρ_O, which changes a little as O moves up the line; a few rounds settle it.
        for (int round = 0; round < 20; ++round) {
            s.G = minimumFlow(s.O);
            s.O = line.atEnthalpy(N.h - Q / (1000 * s.G));
        }
    }
    s.L = 3600 * s.G / s.O.rho;
    s.deltaT = N.t - s.O.t;
    // Loads far beyond any room's put the supply state off the chart.
    if (!(s.G > 0) || !std::isfinite(s.G) || !std::isfinite(s.L) || !std::isfinite(s.O.h))
        return Expected<Supply>::failure("由房间的冷负荷和湿负荷求不出送风状态，请检查冷负荷计算结果");
    return s;
}

}  // namespace qinglan

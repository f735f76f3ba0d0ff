// The supply state and flow that take up a load on its heat-moisture ratio line.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "systems/air_system.h"
#include "base/result.h"
#include "systems/epsilon_line.h"

namespace qinglan {

struct SupplySettings {
    SupplyMode mode = SupplyMode::DeltaT;
    double deltaT = defaultDeltaT;        // K
    double leavingRH = defaultLeavingRH;  // %
    double fanRise = 0;                   // K
};

struct Supply {
    AirPoint O;
    double G = 0;       // kg/s
    double L = 0;       // m³/h, 3600·G/ρ_O
    double deltaT = 0;  // K, t_N − t_O as supplied
    bool raised = false;  // the flow was raised to its minimum
};

// The supply of load Q (W) along `line`: O at t_N − Δt_o or where the line
// meets the coil leaving humidity φ_L (after the fan's rise); G = Q / (1000·(h_N − h_O)).
// When G is below `minimumFlow(O)` (kg/s) the flow is raised to it and O moved
// up the line to h_O = h_N − Q/(1000·G). The reason when there is none.
Expected<Supply> supplyFor(const EpsilonLine& line, double Q, const SupplySettings& settings,
                           const std::function<double(const AirPoint&)>& minimumFlow);

}  // namespace qinglan

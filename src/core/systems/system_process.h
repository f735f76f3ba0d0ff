// The air-handling process of one system at its block hour: the supply of
// each room, the states of the unit and its coil, reheat and condensate.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "systems/air_system.h"
#include "systems/block_load.h"
#include "systems/supply_air.h"

namespace qinglan {

// The air density of the cooling run's fresh-air loads, kg/m³; fresh-air
// volumes become mass flows with it, so that the loads agree with those results.
inline constexpr double freshAirDensity = 1.2;

struct ProcessPoint {
    std::string name;  // N, W, C, L, O, L_x
    AirPoint air;
};

struct SystemRoom {
    const RoomLoad* load = nullptr;
    double Q = 0, W = 0;              // W and g/h, at the room's own peak
    std::optional<Supply> supply;     // none when refused
    std::string refused;              // the reason
    AirPoint N;
    double freshAir = 0;              // kg/s of outdoor air this room takes (fan coils)
    // All-air systems: reheat at the room's terminal, kW, for supply on the
    // room's own line at the unit's supply moisture; none when the unit's
    // supply is already warmer than that or the line does not reach it.
    std::optional<double> terminalReheat;
    // Fan coils: the coil's leaving state, load (kW) and condensate (kg/h) at the room's peak.
    AirPoint M;
    double coilLoad = 0, condensate = 0;
};

struct SystemResult {
    AirSystem system;
    std::vector<SystemRoom> rooms;
    std::vector<int64_t> dropped;  // listed rooms without results
    BlockLoad block;
    double load = 0;      // W, Σ Q of the rooms at the block hour
    double moisture = 0;  // g/h, Σ W
    std::string refused;  // why the unit's process could not be found; empty when it was
    std::string note;     // how the process departs from its settings
    std::optional<Supply> supply;  // the unit's supply (all-air) or the fresh-air unit's flow
    double freshAir = 0;           // kg/s of outdoor air
    std::vector<ProcessPoint> states;
    double coilLoad = 0, reheat = 0, fanHeat = 0, freshAirLoad = 0;  // kW
    double condensate = 0;                                           // kg/h

    const AirPoint* state(const std::string& name) const;
};

struct SystemConditions {
    double B = 0;      // Pa, the site's summer station pressure
    // The outdoor state of each hour: the design state, or the hourly one.
    std::array<AirPoint, 24> outdoor{};
};

// `rooms` are the system's rooms that have results, in its order.
SystemResult systemProcess(const AirSystem& system, const std::vector<const RoomLoad*>& rooms,
                           const SystemConditions& conditions);

}  // namespace qinglan

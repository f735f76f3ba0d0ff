// Kinds 6 to 8 of the AC heat load: the heat of people, lighting and
// equipment, and the fresh air of the room's people.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "base/recording_reporter.h"
#include "heating/heat_inputs.h"
#include "heating/load_cal_row.h"
#include "psychro/moist_air.h"
#include "surfaces/kinds/equipment.h"
#include "surfaces/kinds/lighting.h"
#include "surfaces/kinds/people.h"

namespace qinglan {

// (q_s + q_l) × N_p × φ_c; none for a labour intensity outside the five.
std::optional<double> peopleHeatOf(const PeopleInput& people, const RoomConditions& room);
// (a + b) × P; none for a lamp type outside the six.
std::optional<double> lightingHeatOf(const LightingInput& lighting);
// By the equipment type and the placement of the system record; none for a placement outside 1 to 3.
std::optional<double> equipmentHeatOf(const EquipmentInput& equipment, const SystemRecord& system);

struct FreshAirLoad {
    double volume = 0;  // V = V_p × N_p, m³/h
    double load = 0;    // Q_fa, W
};

// The fresh air of people rows, from the enthalpies of the outdoor winter
// state and the room state at the winter pressure.
class FreshAir {
public:
    FreshAir(const HeatInputs& in, Reporter& report);
    // None after the error message when a moist-air state cannot be computed.
    std::optional<FreshAirLoad> of(const PeopleInput& people, const RoomConditions& room);

private:
    // Whether the moist-air routine reported a failure while computing a state.
    bool failed(bool ok);
    // The states are a function of their inputs: each is computed once per run.
    std::optional<double> outdoorEnthalpy();
    std::optional<double> roomEnthalpy(const RoomConditions& room);

    const HeatInputs& in_;
    Reporter& report_;
    RecordingReporter routine_;  // the routine's own messages; its failure is told as the run's message
    MoistAir air_;
    std::optional<double> h_out_;
    std::map<std::pair<double, double>, double> h_in_;
};

}  // namespace qinglan

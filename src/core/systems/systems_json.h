// The results of the air systems as JSON, for `qtz system-run --json`.
#pragma once

#include <string>

#include "systems/systems_run.h"

namespace qinglan {

// {"systems": [{name, type, block_hour, block_load, sum_of_peaks, coil_load, reheat, condensate,
// states: {N: {t, d, h, phi}, ...}, rooms: [{RoomNo, total_load, moisture, supply_kg_s,
// supply_m3_h, t_supply, d_supply, air_changes}]}], "unassigned": [RoomNo, ...]}.
// Loads in W, coil and reheat in kW, condensate in kg/h, d in g/kg; a refused
// room has null supply values.
std::string systemsJson(const SystemsRun& run);

}  // namespace qinglan

// Adding, changing and deleting the air systems of a project: the dialog's
// boxes as texts in, checks in order, the table written only when all pass.
#pragma once

#include <string>
#include <vector>

#include "project/project_paths.h"
#include "base/reporter.h"
#include "systems/air_system.h"

namespace qinglan {

struct SystemTexts {
    std::string name;
    SystemType type = SystemType::PrimaryReturn;
    std::string rooms, floors;  // ranges; at least one of them
    SupplyMode mode = SupplyMode::DeltaT;
    std::string deltaT = "8", leavingRH = "90", minAirChanges = "5";
    std::string freshAir = "rooms";  // "rooms" or a fraction of the supply air, 0 to 1
    std::string fanRise = "0";
};

// The boxes of a stored system, as a dialog or `qtz system edit` starts from.
SystemTexts textsOf(const AirSystem& system);

// Adds a system; refused when a room of its ranges already belongs to another.
Result addSystem(const ProjectContext& project, const SystemTexts& texts, Reporter& report);
// Replaces the system named `name` by the texts (which may rename it).
Result editSystem(const ProjectContext& project, const std::string& name, const SystemTexts& texts, Reporter& report);
Result deleteSystem(const ProjectContext& project, const std::string& name, Reporter& report);

// The rooms of the surfaces table that no system lists, ascending. Throws StoreError.
std::vector<int64_t> roomsInNoSystem(const ProjectContext& project);

}  // namespace qinglan

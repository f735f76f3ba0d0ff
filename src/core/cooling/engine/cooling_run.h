// The cooling calculation of a project: the hourly cooling load of every
// surface row into fac.dat, then the rooms into rom.dat and ACLoading.
#pragma once

#include <optional>

#include "base/reporter.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/results/room_results.h"
#include "project/project_paths.h"

namespace qinglan {

struct CoolingRunOptions {
    bool hourlyFreshAir = false;  // "逐时计算新风负荷"
};

inline constexpr const char* coolingBusyText = "正在计算，请稍候...";

// Runs the calculation with the please-wait window shown throughout. `place`
// is the place choice of the dialog's current opening. Empty when a check
// stopped the run or a file could not be read or written (reported).
std::optional<RoomResults> runCoolingCalculation(const ProjectContext& project, const CoolingRunOptions& options,
                                                 PlaceChoice& place, Reporter& report);

}  // namespace qinglan

// The hourly bar chart of the building's cooling load: sums of the chosen
// rooms of rom.dat per hour, kept in the shared table AC_analyse.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/project_paths.h"
#include "store/hourly_series.h"
#include "store/reporter.h"

namespace qinglan {

enum class ChartRange { All, Rooms, Floors };

// What the chart dialog holds: the range choice and the four boxes as typed.
struct ChartChoice {
    ChartRange range = ChartRange::All;
    std::string roomFrom, roomTo, floorFrom, floorTo;
};

// Sums the hourly totals of the chosen rooms in kW (fresh air never included)
// and refills AC_analyse with them; nothing when a box is empty or not a whole
// number (reported), or when rom.dat cannot be read (reported).
std::optional<HourlySeries> showHourlyLoads(const ProjectContext& project, const ChartChoice& choice,
                                           Reporter& report);

// A bar value in the chart's format "#,##0.#": thousands grouped, at most one
// decimal, none when it is 0.
std::string formatBarValue(double kW);

// The bars AC_analyse holds: (hour, kW) in table order, as the last display left them.
std::vector<std::pair<int, double>> storedHourlyLoads(const ProjectContext& project);

}  // namespace qinglan

// The hourly bar chart of the building's cooling load: sums of the chosen
// rooms of rom.dat per hour, kept in the shared table AC_analyse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/hourly_series.h"
#include "base/reporter.h"
#include "project/project_paths.h"

namespace qinglan {

enum class ChartRange { All, Rooms, Floors };

// What the chart dialog and the output dialogs hold: the range choice and the
// four boxes as typed.
struct ChartChoice {
    ChartRange range = ChartRange::All;
    std::string roomFrom, roomTo, floorFrom, floorTo;
};

// The room numbers a range choice passes: floors F1..F2 are F1×1000 to
// F2×1000+999; F1 > F2 or R1 > R2 passes none.
struct RoomNumbers {
    int64_t from = 0, to = -1;
    bool contains(int64_t room) const { return from <= room && room <= to; }
};

// The boxes of the chosen pair as whole numbers; nothing when one is empty or
// not a whole number (reported).
std::optional<RoomNumbers> chosenRooms(const ChartChoice& choice, Reporter& report);

inline constexpr const char* noRoomsInRange = "所选范围内没有房间！";

// Sums the hourly totals of the chosen rooms in kW (fresh air never included)
// and refills AC_analyse with them; nothing (reported) when a box is empty or
// not a whole number, when no room is in the range, or when rom.dat cannot be read.
std::optional<HourlySeries> showHourlyLoads(const ProjectContext& project, const ChartChoice& choice,
                                           Reporter& report);

// The chart's title naming the range shown: 全部, 房间 R1–R2 or 楼层 F1–F2.
std::string chartTitle(const ChartChoice& choice);

// The value axis of an hourly chart: from `first` to `last` in round steps
// (1, 2 or 5 times a power of ten, about five of them over the values, never
// below the 0.1 the bar format shows), `first` at or below 0.
struct ChartScale {
    double first, last, step;
};
ChartScale chartScale(double lowest, double highest);

// A bar value in the chart's format "#,##0.#": thousands grouped, at most one
// decimal, none when it is 0.
std::string formatBarValue(double kW);

// The bars AC_analyse holds: (hour, kW) in table order, as the last display left them.
std::vector<std::pair<int, double>> storedHourlyLoads(const ProjectContext& project);

}  // namespace qinglan

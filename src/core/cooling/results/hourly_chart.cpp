/*
 * Turns a range choice into a span of room numbers, adds up the hourly totals of the rooms of
 * rom.dat inside it and refills AC_analyse with the 24 sums. The table carries the bars between
 * displays: showHourlyLoads writes it and storedHourlyLoads reads it back. Title, axis and bar
 * text are worked out from their arguments alone.
 */
#include "cooling/results/hourly_chart.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/room_numbers.h"
#include "cooling/results/room_record.h"
#include "store/catalogue.h"
#include "store/store_error.h"
#include "store/table.h"

namespace qinglan {

std::optional<RoomNumbers> chosenRooms(const ChartChoice& choice, Reporter& report) {
    if (choice.range == ChartRange::All) return RoomNumbers{INT64_MIN, INT64_MAX};
    const bool floors = choice.range == ChartRange::Floors;
    const std::string& first = floors ? choice.floorFrom : choice.roomFrom;
    const std::string& last = floors ? choice.floorTo : choice.roomTo;
    if (trim(first).empty() || trim(last).empty()) {
        report.error(floors ? "请输入楼层范围！" : "请输入房间范围！");
        return std::nullopt;
    }
    auto a = parseInteger(first);
    if (!a) {
        report.error(a.error());
        return std::nullopt;
    }
    auto b = parseInteger(last);
    if (!b) {
        report.error(b.error());
        return std::nullopt;
    }
    // Reversed floors or rooms are not rejected here; the range then contains nothing and
    // showHourlyLoads reports noRoomsInRange.
    if (floors) return RoomNumbers{firstRoomOnFloor(*a), lastRoomOnFloor(*b)};
    return RoomNumbers{*a, *b};
}

std::optional<HourlySeries> showHourlyLoads(const ProjectContext& project, const ChartChoice& choice,
                                           Reporter& report) {
    auto range = chosenRooms(choice, report);
    if (!range) return std::nullopt;
    return stopOnStoreError(report, [&]() -> std::optional<HourlySeries> {
        HourlySeries sums{};
        bool anyRoom = false;
        for (const auto& room : readRoomRecords(project.paths.rom)) {
            if (!range->contains(room.RoomNo)) continue;
            anyRoom = true;
            for (size_t h = 0; h < 24; ++h) sums[h] += room.Total[h] / 1000;
        }
        // Leaving here, before the table is touched, keeps the bars of the last display.
        if (!anyRoom) {
            report.error(noRoomsInRange);
            return std::nullopt;
        }

        Table table(project.data(files::chartValues), schemas::AC_analyse());
        std::vector<Row> rows;
        for (int hour = 1; hour <= 24; ++hour)
            rows.push_back(table.newRow().set("Name", int64_t{hour}).set("ACLoad", sums[hour - 1]));
        table.replaceAll(rows);
        return sums;
    });
}

std::string chartTitle(const ChartChoice& choice) {
    const auto pair = [](const std::string& from, const std::string& to) {
        return std::string(trim(from)) + "–" + std::string(trim(to));
    };
    switch (choice.range) {
    case ChartRange::Rooms: return "逐时冷负荷（房间 " + pair(choice.roomFrom, choice.roomTo) + "）";
    case ChartRange::Floors: return "逐时冷负荷（楼层 " + pair(choice.floorFrom, choice.floorTo) + "）";
    case ChartRange::All: break;
    }
    return "逐时冷负荷（全部）";
}

ChartScale chartScale(double lowest, double highest) {
    lowest = std::min(lowest, 0.0);
    // A span of 0 counts as 1, since log10(0) below would give no usable magnitude.
    const double raw = (highest > lowest ? highest - lowest : 1) / 5;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    // Tried from large to small, so the smallest multiple that covers raw stays. For 0 to 18, raw
    // is 3.6 and magnitude 1: 5 fits, 2 does not, so the step is 5 and the axis ends at 20.
    for (double m : {5.0, 2.0, 1.0})
        if (raw <= m * magnitude) step = m * magnitude;
    step = std::max(step, 0.1);
    const double first = std::floor(lowest / step) * step;
    // When all values are 0 the ceiling is 0 too; the axis still gets one step of length.
    return {first, std::max(std::ceil(highest / step) * step, first + step), step};
}

std::string formatBarValue(double kW) {
    std::string text = formatFixed(kW, 1);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    const size_t digitsStart = text.front() == '-' ? 1 : 0;
    const size_t point = std::min(text.find('.'), text.size());
    // Works leftwards so that an insertion does not shift a position still to come: 1234567.5 gets
    // a comma at 4, then at 1, giving 1,234,567.5. The sign does not count as a digit, so -123
    // gets no comma.
    for (size_t at = point; at > digitsStart + 3; at -= 3) text.insert(at - 3, ",");
    return text;
}

std::vector<std::pair<int, double>> storedHourlyLoads(const ProjectContext& project) {
    std::vector<std::pair<int, double>> bars;
    for (const auto& row : Table(project.data(files::chartValues), schemas::AC_analyse()).rows())
        bars.emplace_back(static_cast<int>(row.integer("Name")), row.real("ACLoad"));
    return bars;
}

}  // namespace qinglan

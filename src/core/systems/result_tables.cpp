/*
 * Turns the results of a run into DataTable values: captions, units and decimals sit in the
 * columns, and cells keep unrounded numbers until cellText formats one against its column. The
 * table builders only read finished results, share no state and can be called in any order. Where
 * a calculation was refused, its reason takes the place of the numbers it would have given. Rows
 * are filled by position, so the order of the pushes must match the order of the columns.
 */
#include "systems/result_tables.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "base/numbers.h"
#include "systems/epsilon_line.h"

namespace qinglan {

namespace {

// Integers such as a peak hour become double in this call, so the variant holds its number
// alternative.
DataCell number(double v) { return v; }
DataCell text(std::string s) { return s; }

std::string settingsText(const AirSystem& s) {
    std::string mode = s.mode == SupplyMode::DeltaT ? fmt::format("送风温差 {} K", formatGeneral(s.deltaT))
                                                    : fmt::format("机器露点 {}%", formatGeneral(s.leavingRH));
    // Supply by temperature difference shows both settings, “送风温差 8 K，机器露点 90%” for the defaults;
    // the other mode shows the humidity alone.
    if (s.mode == SupplyMode::DeltaT) mode += fmt::format("，机器露点 {}%", formatGeneral(s.leavingRH));
    return mode;
}

std::string freshAirText(const AirSystem& s) {
    // The type decides first, so the stored fraction is not shown for an all-outdoor-air system.
    // Otherwise a fraction of 0 stands for the rooms' own fresh air.
    if (s.type == SystemType::OutdoorAir) return "全新风";
    return s.freshAirFraction > 0 ? fmt::format("送风量的 {}", formatGeneral(s.freshAirFraction)) : "各房间的新风量";
}

std::string servedText(const AirSystem& s) {
    std::string t;
    if (!s.rooms.empty()) t = "房间 " + s.rooms;
    // The separator is added only after a room part: rooms “1001-1010” and floors “2-3” give “房间
    // 1001-1010，楼层 2-3”, floors alone “楼层 2-3”.
    if (!s.floors.empty()) t += (t.empty() ? "" : "，") + std::string("楼层 ") + s.floors;
    return t;
}

}  // namespace

// The alternative held picks the format. A double follows the column, in general format where its
// decimals are negative; a Fixed ignores the column, so 0.8547 with 3 decimals reads 0.855; an
// empty cell gives an empty text.
std::string cellText(const DataCell& cell, const DataColumn& column) {
    if (auto d = std::get_if<double>(&cell)) return column.decimals < 0 ? formatGeneral(*d) : formatFixed(*d, column.decimals);
    if (auto s = std::get_if<std::string>(&cell)) return *s;
    if (auto f = std::get_if<Fixed>(&cell)) return formatFixed(f->value, f->decimals);
    return "";
}

DataTable systemSummaryTable(const SystemResult& r) {
    // The value column mixes watts, hours and texts, so it has no decimals of its own and each
    // number row brings them in a Fixed.
    DataTable t{"系统“" + r.system.name + "”", {{"项目", "", -1}, {"数值", "", -1}, {"单位", "", -1}}, {}};
    auto row = [&](const char* what, DataCell value, const char* unit) { t.rows.push_back({text(what), value, text(unit)}); };
    row("系统形式", text(typeName(r.system.type)), "");
    row("服务范围", text(servedText(r.system)), "");
    row("送风状态", text(settingsText(r.system)), "");
    row("新风量取值", text(freshAirText(r.system)), "");
    row("最小换气次数", Fixed{r.system.minAirChanges, 1}, "h⁻¹");
    row("风机温升", Fixed{r.system.fanRise, 1}, "K");
    row("房间数", Fixed{static_cast<double>(r.rooms.size()), 0}, "");
    row("综合最大冷负荷出现时间", Fixed{static_cast<double>(r.block.hour), 0}, "时");
    row("综合最大冷负荷", Fixed{r.block.value, 1}, "W");
    row("各房间最大冷负荷之和", Fixed{r.block.sumOfPeaks, 1}, "W");
    row("综合最大/最大之和", Fixed{r.block.ratio, 3}, "");
    row("该时刻房间总冷负荷Q（含湿源潜热）", Fixed{r.load, 1}, "W");
    row("房间总湿负荷W", Fixed{r.moisture, 1}, "g/h");
    // The loads above stand even for a refused process; the reason becomes the last row, and the
    // return leaves out the supply, fresh air and coil rows.
    if (!r.refused.empty()) {
        row("系统过程", text(r.refused), "");
        return t;
    }
    if (r.supply) {
        row("系统送风量", Fixed{r.supply->G, 4}, "kg/s");
        row("系统送风量", Fixed{r.supply->L, 1}, "m³/h");
        row("系统送风温差", Fixed{r.supply->deltaT, 2}, "K");
        if (r.supply->raised) row("送风量已按最小换气次数或新风量提高", text("是"), "");
    }
    row("新风量", Fixed{r.freshAir, 4}, "kg/s");
    row("新风负荷", Fixed{r.freshAirLoad, 3}, "kW");
    row("再热量", Fixed{r.reheat, 3}, "kW");
    row("风机温升热量", Fixed{r.fanHeat, 3}, "kW");
    row(r.system.type == SystemType::FanCoil ? "冷量（新风机组＋各风机盘管）" : "表冷器冷量", Fixed{r.coilLoad, 3}, "kW");
    row("凝结水量", Fixed{r.condensate, 3}, "kg/h");
    if (!r.note.empty()) row("说明", text(r.note), "");
    return t;
}

DataTable roomSupplyTable(const SystemResult& r) {
    DataTable t{"各房间送风", {{"房间编号", "", 0}, {"房间名称", "", -1}, {"最大负荷时间", "时", 0}, {"总冷负荷Q", "W", 1},
                               {"湿负荷W", "g/h", 1}, {"热湿比ε", "kJ/kg", 0}, {"送风温度", "℃", 2}, {"送风含湿量", "g/kg", 2},
                               {"送风温差", "K", 2}, {"送风量", "kg/s", 4}, {"送风量", "m³/h", 1}, {"换气次数", "h⁻¹", 2},
                               {"末端再热量", "kW", 3}, {"新风量", "kg/s", 4}, {"风机盘管冷量", "kW", 3},
                               {"风机盘管凝结水量", "kg/h", 3}, {"说明", "", -1}}, {}};
    const bool fanCoil = r.system.type == SystemType::FanCoil;
    for (const auto& room : r.rooms) {
        const RoomLoad& l = *room.load;
        std::vector<DataCell> cells = {number(static_cast<double>(l.RoomNo)), text(l.name), number(l.peakHour), number(room.Q),
                                       number(room.W)};
        // No moisture, or so little that the ratio overflows: the line of sensible heat.
        const double ratio = heatMoistureRatio(room.Q, room.W);
        cells.push_back(std::isfinite(ratio) ? number(ratio) : text("∞"));
        if (room.supply) {
            const Supply& s = *room.supply;
            // A volume of 0 shows 0 air changes; 300 m³/h into 60 m³ shows 5.
            const double changes = l.volume > 0 ? s.L / l.volume : 0;
            for (double v : {s.O.t, s.O.d * 1000, s.deltaT, s.G, s.L}) cells.push_back(number(v));
            // A volume too small to divide by leaves the box empty.
            cells.push_back(std::isfinite(changes) ? number(changes) : DataCell{});
            cells.push_back(room.terminalReheat ? number(*room.terminalReheat) : DataCell{});
            if (fanCoil) {
                for (double v : {room.freshAir, room.coilLoad, room.condensate}) cells.push_back(number(v));
            } else {
                // Empty cells under the three fan-coil columns keep the note in the last column:
                // 13 cells so far, 3 empty ones, then the note as the 17th.
                cells.resize(cells.size() + 3);
            }
            cells.push_back(text(s.raised ? "送风量已提高到最小换气次数" : ""));
        } else {
            // Six cells are filled by now; padding to one less than the column count puts the
            // reason under 说明, where served rooms have their note.
            cells.resize(t.columns.size() - 1);
            cells.push_back(text(room.refused));
        }
        t.rows.push_back(std::move(cells));
    }
    return t;
}

DataTable blockLoadTable(const SystemResult& r) {
    DataTable t{"逐时综合冷负荷", {{"时刻", "时", 0}, {"各房间冷负荷之和", "W", 1}}, {}};
    // Hours run from 1 to 24 while the array starts at 0: hour 14 reads hourly[13].
    for (int h = 1; h <= 24; ++h) t.rows.push_back({number(h), number(r.block.hourly[static_cast<size_t>(h - 1)])});
    return t;
}

DataTable processTable(const SystemResult& r) {
    DataTable t{"空气处理过程状态点", {{"状态点", "", -1}, {"干球温度", "℃", 2}, {"含湿量", "g/kg", 2}, {"焓", "kJ/kg", 2},
                                       {"相对湿度", "%", 1}}, {}};
    // The states hold d in kg/kg and the column is in g/kg: 0.0105 becomes 10.50.
    for (const auto& p : r.states)
        t.rows.push_back({text(p.name), number(p.air.t), number(p.air.d * 1000), number(p.air.h), number(p.air.phi)});
    return t;
}

DataTable unassignedTable(const SystemsRun& run) {
    DataTable t{"未属于任何系统的房间", {{"房间编号", "", 0}, {"房间名称", "", -1}}, {}};
    std::map<int64_t, const RoomLoad*> byNumber;
    // The first room of a repeated number is kept. The map points into run.rooms, which outlives
    // it.
    for (const auto& room : run.rooms) byNumber.emplace(room.RoomNo, &room);
    // Each number here must also occur in run.rooms, as at() throws std::out_of_range for one that
    // does not.
    for (int64_t n : run.unassigned) t.rows.push_back({number(static_cast<double>(n)), text(byNumber.at(n)->name)});
    return t;
}

}  // namespace qinglan

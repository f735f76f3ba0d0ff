/*
 * Turns the surface rows of a room into the input table of the calculation book. surfacesByRoom
 * groups the rows by room number; roomInputTable then passes each row of one room to lineOf, which
 * converts it to its typed input and writes the cells for that kind. Kinds that have nothing to
 * show yield no line and are skipped.
 */
#include "reports/book/room_inputs.h"

#include "base/numbers.h"
#include "base/overloaded.h"
#include "surfaces/surface_kinds.h"

namespace qinglan {

namespace {

using book::Align;

std::string f2(double v) { return formatFixed(v, 2); }
std::string f1(double v) { return formatFixed(v, 1); }
// Start and end in one cell: 8 and 18 print as 8.0～18.0 时.
std::string hours(double from, double to) { return f1(from) + "～" + f1(to) + " 时"; }

// kind, orientation or description, size, area, U, type
using Line = std::vector<std::string>;

// Each line has six cells in the order of the columns in roomInputTable, with an empty string
// where a kind has no such value; leaving one out would shift the later cells under the wrong
// headings. The lambdas name their return type because std::visit needs the same type from each of
// them.
std::optional<Line> lineOf(const SurfaceRow& row) {
    return std::visit(
        Overloaded{
            [](const std::monostate&) -> std::optional<Line> { return std::nullopt; },
            [](const RoomInput&) -> std::optional<Line> { return std::nullopt; },
            [](const WallInput& w) -> std::optional<Line> {
                return Line{"外墙", w.direction, f2(w.width) + " × " + f2(w.height), f2(w.grossArea()), f2(w.u),
                            w.type + "型"};
            },
            [](const WindowInput& w) -> std::optional<Line> {
                // The size cell also carries the number of windows, and the U-value shown is the
                // winter one.
                return Line{"外窗", w.direction, f2(w.width) + " × " + f2(w.height) + " × " + formatFixed(w.count, 0) + "樘",
                            f2(w.glazedArea()), f2(w.winterU),
                            w.type + "，" + formatFixed(w.glassMm, 0) + " mm，" + w.innerShade + "，" + w.outerShade};
            },
            [](const RoofInput& r) -> std::optional<Line> {
                return Line{"屋面", "", f2(r.width) + " × " + f2(r.length), f2(r.grossArea()), f2(r.u), r.type + "型"};
            },
            [](const InternalWallInput& w) -> std::optional<Line> {
                // An internal wall has no orientation, so that column shows the temperature of the
                // neighbouring room.
                return Line{"内墙", "邻室 " + f1(w.neighbourTemperature) + " ℃", f2(w.width) + " × " + f2(w.height),
                            f2(w.area()), f2(w.u), ""};
            },
            [](const SkylightInput& s) -> std::optional<Line> {
                return Line{"天窗", "", f2(s.width) + " × " + f2(s.length), f2(s.area()), "",
                            formatFixed(s.panes, 0) + " 层，" + formatFixed(s.glassMm, 0) + " mm"};
            },
            [](const PeopleInput& p) -> std::optional<Line> {
                return Line{"人员", p.labour, formatFixed(p.count, 0) + " 人", "", "",
                            hours(p.start, p.end) + "，群集系数 " + f2(p.clustering)};
            },
            [](const LightingInput& l) -> std::optional<Line> {
                // For loads without dimensions the size column shows the power in watts, which is
                // why its unit reads "m 或 W".
                return Line{"灯光", l.lamp, f1(l.power) + " W", "", "", hours(l.on, l.off)};
            },
            [](const EquipmentInput& e) -> std::optional<Line> {
                return Line{"设备", e.type, f1(e.power) + " W", "", "", hours(e.start, e.stop)};
            },
            [](const OtherLoadInput& o) -> std::optional<Line> {
                return Line{"其它", "湿负荷 " + f2(o.moisture) + " g/s", f1(o.coolingLoad) + " W", "", "",
                            hours(o.start, o.stop)};
            },
            [](const WaterInput& w) -> std::optional<Line> {
                return Line{"水槽", "水温 " + f1(w.temperature) + " ℃", f2(w.width) + " × " + f2(w.length), f2(w.area()),
                            "", ""};
            },
        },
        inputOf(row));
}

}  // namespace

// Takes the rows by value so that they can be moved into the groups. Rows keep their input order
// within a room.
std::map<int64_t, std::vector<SurfaceRow>> surfacesByRoom(std::vector<SurfaceRow> rows) {
    std::map<int64_t, std::vector<SurfaceRow>> rooms;
    for (auto& row : rows) rooms[row.RoomNo].push_back(std::move(row));
    return rooms;
}

book::Table roomInputTable(const std::vector<SurfaceRow>& rows) {
    book::Table table{{{"类别", "", 1, Align::Left},
                       {"朝向或说明", "", 2, Align::Left},
                       {"尺寸", "m 或 W", 3, Align::Left},
                       {"面积", "m²", 1.2},
                       {"传热系数", "W/(m²·℃)", 1.5},
                       {"类型与其它", "", 4, Align::Left}},
                      {},
                      {}};
    for (const auto& row : rows)
        if (auto line = lineOf(row)) {
            table.rows.push_back(std::move(*line));
            // Pushed only together with a line, so a skipped row leaves no stray flag behind.
            table.bold.push_back(false);
        }
    return table;
}

}  // namespace qinglan

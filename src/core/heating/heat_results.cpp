/*
 * Stores the results of a heat run and reads them back, with file and schema both chosen by the
 * kind of run. A run replaces the scratch rows and the room rows as a whole, whereas the grid
 * changes one field of one stored row. Stored rows can also be summarised again without a new
 * calculation.
 */
#include "heating/heat_results.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "params/system_record.h"

namespace qinglan {

std::string formatHeatedArea(double area) { return fmt::format("{:9.1f}", area); }

const Schema& heatResultSchema(HeatRunKind kind) {
    return kind == HeatRunKind::SpaceHeating ? schemas::Loading_H() : schemas::Loading_HAC();
}

// The reference points into the project, so it must not outlive it.
const std::filesystem::path& heatResultFile(const ProjectContext& project, HeatRunKind kind) {
    return kind == HeatRunKind::SpaceHeating ? project.paths.h : project.paths.hac;
}

// Writes the rows that aggregateRooms also works from, one for each entry of the list; an empty
// list leaves no rows.
void writeLoadCal(const std::filesystem::path& file, const std::vector<LoadCalRow>& loads) {
    Table table(file, schemas::Load_Cal());
    std::vector<Row> rows;
    rows.reserve(loads.size());
    for (const auto& l : loads) {
        Row row = table.newRow();
        row.set("RoomNo", l.RoomNo).set("RoomName", l.RoomName).set("Room_T", l.Room_T).set("RoomArea", l.RoomArea);
        row.set("Wall", l.Wall).set("Window", l.Window).set("Window_L", l.Window_L).set("Door", 0.0);
        // Fields without a counterpart in the calculation are stored as 0. The ground loss is one
        // of them here; it is stored with the room by writeRoomLoads.
        row.set("Door_L", 0.0).set("Room_near", l.Room_near).set("Proof", l.Proof).set("Ground", 0.0);
        row.set("Floor", 0.0).set("Outdoor", l.Outdoor).set("Outdoor_L", l.Outdoor_L).set("Outdoor_C", l.Outdoor_C);
        row.set("Wall_home", 0.0).set("Wall_ladder", l.Wall_ladder).set("Door_home", l.Door_home);
        rows.push_back(std::move(row));
    }
    table.replaceAll(rows);
}

// Takes an open table instead of a path, so that runHeatLoad can keep one transaction around both
// this write and writeLoadCal.
void writeRoomLoads(Table& table, HeatRunKind kind, const std::vector<RoomHeatLoad>& rooms, const std::string& digest) {
    std::vector<Row> rows;
    rows.reserve(rooms.size());
    for (const auto& r : rooms) {
        Row row = table.newRow();
        row.set("RoomNo", r.RoomNo).set("RoomName", r.RoomName).set("RoomArea", r.RoomArea).set("Room_T", r.Room_T);
        row.set("Wall", r.Wall).set("Window", r.Window).set("Room_near", r.Room_near).set("Proof", r.Proof);
        row.set("Ground", r.Ground).set("Window_L", r.Window_L);
        // A space-heating row leaves these five fields unset.
        if (kind == HeatRunKind::AcHeating) {
            row.set("Outdoor", r.Outdoor).set("Outdoor_L", r.Outdoor_L).set("Outdoor_C", r.Outdoor_C);
            row.set("Wall_ladder", r.Wall_ladder).set("Door_home", r.Door_home);
        }
        row.set("Totel", r.Totel).set("LoadPerM", r.LoadPerM).set("RunDigest", digest);
        rows.push_back(std::move(row));
    }
    table.replaceAll(rows);
}

std::vector<Row> readHeatResults(const ProjectContext& project, HeatRunKind kind) {
    return Table(heatResultFile(project, kind), heatResultSchema(kind)).rows();
}

HeatRunSummary summariseStoredResults(const ProjectContext& project, const std::vector<Row>& rows) {
    std::vector<RoomHeatLoad> rooms;
    rooms.reserve(rows.size());
    for (const Row& row : rows) {
        RoomHeatLoad room;
        // Area and total are the only room figures handed to the summary.
        room.RoomArea = row.real("RoomArea");
        room.Totel = row.real("Totel");
        rooms.push_back(room);
    }
    HeatRunSummary summary = summarise(SystemRecord::read(project.paths.sys), std::move(rooms));
    // These rooms hold two figures and defaults for the rest, so they are dropped before a caller
    // can take them for full results.
    summary.rooms.clear();
    return summary;
}

// Checks the field and the typed text before opening the table, so a refused edit touches nothing.
// Only the named field changes: a new Wall value does not recompute Totel or LoadPerM.
Result editHeatResult(const ProjectContext& project, HeatRunKind kind, int64_t rowid, std::string_view field,
                      std::string_view typed, Reporter& report) {
    const Schema& schema = heatResultSchema(kind);
    int index = schema.indexOf(field);
    if (index < 0 || schema.fields[index].name == "RoomNo")
        return report.error(fmt::format("结果表中的{}不能修改！", field));
    // Stays empty when a number field is typed blank, which clears the field instead of storing 0.
    Value value;
    // Text is kept exactly as typed, including surrounding blanks.
    if (schema.fields[index].type == FieldType::Text) {
        value = std::string(typed);
    } else if (!trim(typed).empty()) {
        auto number = parseReal(typed);
        if (!number) return report.error(number.error());
        value = *number;
    }
    Table table(heatResultFile(project, kind), schema);
    for (auto& row : table.rows()) {
        if (row.rowid != rowid) continue;
        row.set(static_cast<size_t>(index), value);
        table.update(row);
        return Result::done();
    }
    // Reached when no row has this rowid, for instance after the rows were replaced while the grid
    // still showed the old ones.
    return report.error("该结果记录已不存在，请重新计算！");
}

}  // namespace qinglan

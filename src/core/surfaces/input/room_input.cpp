/*
 * Carries a room between the AC_Face table and the texts of the input dialog. Rows belong together
 * by RoomNo; the one whose FaceNo is RoomInput::faceNo holds the room's own data and the others
 * are its surfaces. Reading for display goes through listRows, while saveRoom turns the texts back
 * into one row and finishes its checks before it opens the table, so a refusal leaves the stored
 * rows as they were. Nothing is kept between calls: each opens its table from the path given.
 */
#include "surfaces/input/room_input.h"

#include <map>

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/room_numbers.h"
#include "params/default_record.h"
#include "params/system_record.h"
#include "refdb/room_names/room_names.h"
#include "surfaces/input/input_checks.h"
#include "surfaces/input/kind_panels.h"
#include "surfaces/surface_kinds.h"
#include "surfaces/surface_limits.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

constexpr const char* roomDimensionMessage = "输入数据不能为负数或空数！";

// An empty column gives an empty box instead of "0", so a value never entered stays distinct from
// a stored zero.
std::string shown(const Row& row, double RoomInput::*field) {
    const std::string_view column = columnOf(field);
    return row.isEmpty(column) ? std::string() : formatGeneral(row.real(column));
}

std::optional<int64_t> refused(Reporter& report, std::string_view message) {
    report.error(message);
    return std::nullopt;
}

bool isRoomRow(const Row& row) { return row.integer("FaceNo") == RoomInput::faceNo; }

// With withArea false, boxes.area and boxes.areaMode keep what the caller passed in; everything
// else is overwritten, also by empty columns.
void takeRoomRow(const Row& row, RoomTexts& boxes, bool withArea) {
    boxes.name = row.text(columnOf(&RoomInput::name));
    boxes.width = shown(row, &RoomInput::width);
    boxes.height = shown(row, &RoomInput::height);
    boxes.length = shown(row, &RoomInput::length);
    boxes.temperature = shown(row, &RoomInput::temperature);
    boxes.humidity = shown(row, &RoomInput::humidity);
    boxes.freshAir = shown(row, &RoomInput::freshAirRate);
    if (withArea) {
        const double area = row.real(columnOf(&RoomInput::areaOverride));
        // A stored 0 means no area override: the box is emptied and the mode switched off. A
        // stored 25 shows "25" and switches it on.
        boxes.area = area == 0 ? std::string() : formatGeneral(area);
        boxes.areaMode = !boxes.area.empty();
    }
}

// The room's rows in table order: the room row fills the boxes, every other row is a line.
ShownRoom listRows(const fs::path& facec, int64_t roomNo, RoomTexts boxes, bool withArea) {
    // The boxes start as passed in and stay so when the loop meets no room row; with several, the
    // last in table order decides.
    ShownRoom room{std::to_string(roomNo), std::move(boxes), {}};
    for (const auto& row : Table(facec, schemas::AC_Face()).rowsWhere("RoomNo", roomNo)) {
        if (isRoomRow(row))
            takeRoomRow(row, room.boxes, withArea);
        else
            room.lines.push_back({row.rowid, row.integer("FaceNo"), surfaceLineText(row)});
    }
    return room;
}

// The first row for the floor counts. Without one the result is empty and showRoom leaves the
// height box as it was.
std::optional<double> floorHeight(const fs::path& la, int64_t floor) {
    for (const auto& row : Table(la, schemas::Building_Layer()).rows())
        if (row.integer("Layer") == floor) return row.real("Height");
    return std::nullopt;
}

}  // namespace

// A FaceNo without a panel still gets a readable line, such as "类型99" for 99, so its row can be
// selected and deleted.
std::string surfaceLineText(const Row& row) {
    const int64_t kind = row.integer("FaceNo");
    const PanelLayout* panel = panelOf(kind);
    if (!panel) return fmt::format("类型{}", kind);
    if (facesDirection(kind)) return row.text(facingColumn) + panel->button;
    return panel->button;
}

// Later sources overwrite earlier ones: `current`, then the project defaults, then the floor
// height, then the room row. A room without a room row therefore shows the first three, including
// the name, length and width of `current`.
std::optional<ShownRoom> showRoom(const ProjectPaths& project, const std::string& typedNumber, RoomTexts current,
                                  Reporter& report) {
    auto roomNo = roomNumberOf(typedNumber, report);
    if (!roomNo) return std::nullopt;
    if (fs::exists(project.def)) {
        const DefaultRecord defaults = DefaultRecord::read(project.def);
        current.temperature = formatGeneral(defaults.DesignTemp);
        current.humidity = formatGeneral(defaults.DesignRH);
        current.freshAir = formatGeneral(defaults.FreshAirRate);
    }
    if (auto height = floorHeight(project.la, floorOf(*roomNo))) current.height = formatGeneral(*height);
    return listRows(project.facec, *roomNo, std::move(current), true);
}

// Text that is no integer also returns true, so that showRoom runs and roomNumberOf can deal with
// it. Comparing the parsed number's text keeps another spelling of the same number from counting
// as a change.
bool leavingShowsRoom(const std::string& typedNumber, const std::string& shownNumber) {
    auto typed = parseInteger(typedNumber);
    return !typed || std::to_string(*typed) != shownNumber;
}

// Only adds one, "1001" giving "1002"; the table is not consulted, so that room may already exist.
std::optional<std::string> nextRoomNumber(const std::string& typedNumber, Reporter& report) {
    auto roomNo = roomNumberOf(typedNumber, report);
    if (!roomNo) return std::nullopt;
    return std::to_string(*roomNo + 1);
}

// Only the facing kinds take part of their line from the row itself; for the others
// surfaceLineText depends on FaceNo alone, so a rewrite cannot change it.
bool saveShowsRoomAgain(int64_t faceNo, bool edited) {
    return edited && facesDirection(faceNo);
}

ShownRoom listRoomAgain(const fs::path& facec, int64_t roomNo, RoomTexts current) {
    return listRows(facec, roomNo, std::move(current), false);
}

// The first check that fails ends the save, so the order here is the order in which the user meets
// the messages.
std::optional<int64_t> saveRoom(const fs::path& facec, const std::string& typedNumber, const RoomTexts& typed, Reporter& report) {
    auto roomNo = roomNumberToSave(typedNumber, report);
    if (!roomNo) return std::nullopt;
    if (!encodable(typed.name, "房间名称:", report)) return std::nullopt;

    Row row(schemas::AC_Face());
    row.set("RoomNo", *roomNo).set("FaceNo", RoomInput::faceNo).set(columnOf(&RoomInput::name), storedText(typed.name));
    // Humidity shares the loop with the dimensions and so follows the same rule: positiveNumber
    // normally, the looser optionalNumber when an area is typed.
    const std::pair<double RoomInput::*, const std::string*> dimensions[] = {{&RoomInput::length, &typed.length},
                                                                            {&RoomInput::width, &typed.width},
                                                                            {&RoomInput::height, &typed.height},
                                                                            {&RoomInput::humidity, &typed.humidity}};
    for (const auto& [field, text] : dimensions) {
        if (!typed.areaMode) {
            auto value = positiveNumber(*text, roomDimensionMessage, report);
            if (!value) return std::nullopt;
            row.set(columnOf(field), *value);
        } else {
            auto value = optionalNumber(*text, report);
            if (!value) return std::nullopt;
            row.set(columnOf(field), *value);
        }
    }
    // Temperature must be present in both modes but need not be positive at this point; a text
    // such as "-5" is left to the range check further down.
    if (trim(typed.temperature).empty()) return refused(report, "室内设计温度不能为空数！");
    auto temperature = parseReal(typed.temperature);
    if (!temperature) return refused(report, temperature.error());
    row.set(columnOf(&RoomInput::temperature), *temperature);
    auto freshAir = optionalNumber(typed.freshAir, report);
    if (!freshAir) return std::nullopt;
    row.set(columnOf(&RoomInput::freshAirRate), *freshAir);
    const std::string_view area = columnOf(&RoomInput::areaOverride);
    // Set in both modes, because 0 is the stored form of "no override" that takeRoomRow reads
    // back, and the range loop below reads this column too. An area text left in the box is
    // ignored while areaMode is off.
    row.set(area, 0.0);
    if (typed.areaMode) {
        if (trim(typed.area).empty()) return refused(report, "请输入房间面积！");
        auto typedArea = positiveNumber(typed.area, roomDimensionMessage, report);
        if (!typedArea) return std::nullopt;
        row.set(area, *typedArea);
    }
    const std::pair<std::string_view, const char*> labels[] = {
        {columnOf(&RoomInput::length), "长度(进深)"},     {columnOf(&RoomInput::width), "宽度(面宽)"},
        {columnOf(&RoomInput::height), "高度"},           {columnOf(&RoomInput::temperature), "室内设计温度"},
        {columnOf(&RoomInput::humidity), "相对湿度"},     {columnOf(&RoomInput::freshAirRate), "新风标准"},
        {area, "房间面积"}};
    // The values are read back from the row, so the numbers checked are the ones about to be
    // stored.
    for (const auto& [field, label] : labels)
        if (auto sensible = checkedSurfaceValue(face::RoomRow, field, row.real(field), label); !sensible)
            return refused(report, sensible.error());
    // Only a warning, the save goes on. 5 and 30 themselves pass quietly; 4.9 or 30.5 warns.
    if (*temperature < 5 || *temperature > 30) report.warning("室内设计温度可能太高或太低！");

    Table surfaces(facec, schemas::AC_Face());
    // The search and the writes share one transaction, so the choice between update and append is
    // made together with the write it leads to.
    surfaces.transaction([&](Table& t) {
        bool found = false;
        for (auto& existing : t.rowsWhere("RoomNo", *roomNo)) {
            if (!isRoomRow(existing)) continue;
            // Taking over the rowid directs the update at the existing row. If the room has
            // several room rows, each receives the same values.
            row.rowid = existing.rowid;
            t.update(row);
            found = true;
        }
        if (!found) t.append(row);
    });
    return roomNo;
}

void clearRoomInputs(RoomTexts& boxes) {
    for (auto* box : {&boxes.length, &boxes.width, &boxes.height, &boxes.temperature, &boxes.humidity,
                      &boxes.freshAir})
        box->clear();
}

std::vector<int64_t> roomNumbers(const fs::path& facec) {
    std::vector<int64_t> numbers;
    // Values of RoomNo that are not integers are skipped. The order is the one distinctValues
    // delivers; nothing is sorted here.
    for (const auto& value : Table(facec, schemas::AC_Face()).distinctValues("RoomNo"))
        if (auto n = std::get_if<int64_t>(&value)) numbers.push_back(*n);
    return numbers;
}

std::vector<std::string> roomNameChoices(const fs::path& sys, const fs::path& roomNameFile) {
    // The system record is read on each call, so a changed building type counts from the next call
    // on.
    return roomNamesOf(roomNameFile, SystemRecord::read(sys).BuildingType);
}

std::vector<RoomListEntry> roomList(const fs::path& facec) {
    // Keyed by number, so the list comes out ascending whatever the table order.
    std::map<int64_t, RoomListEntry> rooms;
    Table(facec, schemas::AC_Face()).forEachRow([&](Row& row) {
        const int64_t number = row.integer("RoomNo");
        // try_emplace leaves an existing entry alone, so a surface row met after the room row does
        // not wipe the name.
        auto& room = rooms.try_emplace(number, RoomListEntry{number, {}, false}).first->second;
        // The first room row names the room; further ones are ignored.
        if (isRoomRow(row) && !room.hasRoomRow) {
            room.hasRoomRow = true;
            room.name = row.text("RoomName");
        }
    });
    std::vector<RoomListEntry> list;
    for (auto& [number, room] : rooms) list.push_back(std::move(room));
    return list;
}

std::string roomListText(const RoomListEntry& room) {
    if (!room.hasRoomRow) return std::to_string(room.number) + noRoomRowMark;
    // trim only decides whether there is a name; a name that has one is shown as stored.
    if (trim(room.name).empty()) return std::to_string(room.number);
    return std::to_string(room.number) + " " + room.name;
}

// A room that has its room row is not added to `warned`, so it can still be warned about if that
// row is deleted later.
void warnWithoutRoomRow(const fs::path& facec, int64_t roomNo, std::set<int64_t>& warned, Reporter& report) {
    if (warned.count(roomNo)) return;
    for (const auto& row : Table(facec, schemas::AC_Face()).rowsWhere("RoomNo", roomNo))
        if (isRoomRow(row)) return;
    warned.insert(roomNo);
    report.warning(noRoomRowWarning);
}

std::optional<int64_t> deleteSurface(const fs::path& facec, int64_t rowid) {
    Table surfaces(facec, schemas::AC_Face());
    // Read before the removal, since the room number to return comes from this row. An unknown
    // rowid ends here and nothing is removed.
    auto row = surfaces.row(rowid);
    if (!row) return std::nullopt;
    surfaces.remove(rowid);
    return row->integer("RoomNo");
}

}  // namespace qinglan

/*
 * Turns the building fields of the system record into dialog texts and back. Saving works in two
 * phases: the typed texts are checked and converted, and the surface rows with new heights are
 * prepared in memory, before the first write. The record is then written first and the surfaces
 * second. One list of field names governs what is read and what is written.
 */
#include "params/building_overview.h"

#include <array>
#include <cmath>

#include "base/control_characters.h"
#include "base/numbers.h"
#include "base/room_numbers.h"
#include "params/floor_table.h"
#include "params/owned_fields.h"
#include "params/system_record.h"
#include "store/table.h"

namespace qinglan {

namespace {

// Heights by floor number 1..100; place 0 is unused.
using FloorHeights = std::array<double, maxFloors + 1>;

// Tested on the 64-bit number before a caller casts it to size_t, so a negative floor cannot turn
// into a huge index. 0 and 101 both fail.
bool isFloor(int64_t floor) { return floor >= 1 && floor <= maxFloors; }

Expected<FloorHeights> floorHeights(const std::filesystem::path& floorFile) {
    // Zeroed at the start: a floor with no row in the table keeps height 0.
    FloorHeights heights{};
    for (const auto& row : Table(floorFile, schemas::Building_Layer()).rows()) {
        int64_t layer = row.integer("Layer");
        if (!isFloor(layer)) return Expected<FloorHeights>::failure(floorOutOfRangeMessage(layer));
        // When two rows name the same floor, the one read later wins.
        heights[static_cast<size_t>(layer)] = row.real("Height");
    }
    return heights;
}

// Room rows, external walls and internal walls carry the floor's height.
bool takesFloorHeight(const Row& row) {
    int64_t kind = row.integer("FaceNo");
    return kind == 0 || kind == 1 || kind == 4;
}

// The surface rows with their floor's height, every floor checked first.
Expected<std::vector<Row>> rowsWithFloorHeights(const BuildingFiles& files) {
    using Rows = Expected<std::vector<Row>>;
    // Read before the surfaces, so a bad floor row is reported ahead of a bad room number.
    auto heights = floorHeights(files.floors);
    if (!heights) return Rows::failure(heights.error());

    std::vector<Row> changed;
    for (auto& row : Table(files.surfaces, schemas::AC_Face()).rows()) {
        // Skipped before the floor check, so the room number of another kind of surface cannot
        // cause a refusal.
        if (!takesFloorHeight(row)) continue;
        int64_t roomNo = row.integer("RoomNo");
        if (!isFloor(floorOf(roomNo))) return Rows::failure(roomFloorOutOfRangeMessage(roomNo));
        // The floor number is itself the index: floor 3 takes place 3, with no one subtracted.
        row.set("Height", (*heights)[static_cast<size_t>(floorOf(roomNo))]);
        changed.push_back(std::move(row));
    }
    return changed;
}

// A field missing from this list is neither shown nor written, even if the save below sets it in
// its record.
const std::vector<std::string_view> ownedFields = {"Province",    "City",       "BuildingName", "TotalArea",
                                                   "FloorHeight", "FloorCount", "Orientation",  "BuildingType"};

}  // namespace

// The values fill BuildingTexts by position, so their order must follow its declaration. All are
// strings, and a swapped pair would still compile.
BuildingTexts loadBuildingOverview(const std::filesystem::path& sysFile) {
    SystemRecord r = readOwnedFields(sysFile, ownedFields);
    return {r.Province,
            r.City,
            r.BuildingName,
            r.BuildingType,
            formatGeneral(r.TotalArea),
            formatGeneral(r.FloorCount),
            r.Orientation,
            formatGeneral(r.FloorHeight)};
}

Result saveBuildingOverview(const BuildingFiles& files, const BuildingTexts& typed, bool applyHeights,
                            Reporter& report) {
    const std::pair<const char*, const std::string*> names[] = {{"省市名称", &typed.Province},
                                                                 {"城市名称", &typed.City},
                                                                 {"建筑物名称", &typed.BuildingName},
                                                                 {"建筑类型", &typed.BuildingType},
                                                                 {"建筑物正面朝向", &typed.Orientation}};
    // Checks stop at the first refusal, so the user gets one message at a time, texts before
    // numbers.
    for (const auto& [label, text] : names)
        if (holdsControlCharacter(*text)) return report.error(controlCharacterMessage(label));
    auto area = parseReal(typed.TotalArea);
    if (!area) return report.error(area.error());
    auto count = parseReal(typed.FloorCount);
    if (!count) return report.error(count.error());
    auto height = parseReal(typed.FloorHeight);
    if (!height) return report.error(height.error());
    // Compares the whole part: 100.9 counts as 100 and passes, 101 is refused. The value stored
    // further down is the number as typed, not the truncated one.
    if (std::trunc(*count) > maxFloors) return report.error(tooManyFloorsMessage);
    // These are record field names, not labels, because the range check looks the field up by
    // name.
    const std::pair<const char*, double> numbers[] = {{"TotalArea", *area}, {"FloorCount", *count}, {"FloorHeight", *height}};
    for (const auto& [field, value] : numbers)
        if (auto sensible = checkedSystemValue(field, value); !sensible) return report.error(sensible.error());

    // Fields this dialog does not own keep their initial values here; they never reach the file,
    // since only the bytes of the owned fields are copied.
    SystemRecord record;
    record.Province = typed.Province;
    record.City = typed.City;
    record.BuildingName = typed.BuildingName;
    record.TotalArea = *area;
    record.FloorCount = *count;
    record.FloorHeight = *height;
    record.Orientation = typed.Orientation;
    record.BuildingType = typed.BuildingType;

    std::vector<Row> surfaceRows;
    if (applyHeights) {
        // Must run before the record is written, so that a room or floor out of range stops the
        // save with nothing changed.
        auto rows = rowsWithFloorHeights(files);
        if (!rows) return report.error(rows.error());
        surfaceRows = std::move(*rows);
    }

    // A StoreError thrown here passes to the caller, and the surfaces are then not touched.
    writeOwnedFields(files.sys, record, ownedFields);
    if (applyHeights) {
        Table surfaces(files.surfaces, schemas::AC_Face());
        surfaces.transaction([&](Table& t) {
            for (const auto& row : surfaceRows) t.update(row);
        });
    }
    return Result::done();
}

}  // namespace qinglan

/*
 * Checks the typed heights and floors, then writes the new height to the surface rows and, outside
 * replace mode, to the floor table; the system record follows only when all floors are
 * overwritten. changeFloorHeights works on whatever three files it is given.
 * changeProjectFloorHeights gives it staged copies of the project's files and commits them only
 * when the outcome is done, so a stop leaves the project unchanged.
 */
#include "surfaces/editing/floor_heights.h"

#include <optional>

#include "base/numbers.h"
#include "base/value_limits.h"
#include "params/floor_table.h"
#include "params/system_record.h"
#include "project/project_replacement.h"
#include "store/file_helpers.h"
#include "store/table.h"
#include "surfaces/editing/room_range.h"
#include "surfaces/editing/stored_text.h"
#include "surfaces/surface_kinds.h"

namespace qinglan {

namespace {

// Room rows, external walls and internal walls carry the floor's height.
struct Checked {
    // Floor numbers as typed, not room numbers; without a value the change covers every floor.
    std::optional<std::pair<int64_t, int64_t>> floors;
    double height;
};

// Tests for empty boxes come before any conversion, so a missing entry gets its own message and
// not a number error. The first failed check reports and ends the rest.
std::optional<Checked> check(const FloorHeightTexts& typed, Reporter& report) {
    auto stop = [&](const std::string& message) {
        report.error(message);
        return std::nullopt;
    };
    const bool newEmpty = trim(typed.newHeight).empty();
    if (typed.floors && (trim(typed.from).empty() || trim(typed.to).empty())) return stop("请输入楼层范围！");
    if (!typed.replace && newEmpty) return stop("请输入新的层高！");
    if (typed.replace && (newEmpty || trim(typed.oldHeight).empty())) return stop("请输入层高！");
    Checked checked{};
    if (typed.floors) {
        auto floors = readFromTo(typed.from, typed.to, report);
        if (!floors) return std::nullopt;
        checked.floors = std::pair<int64_t, int64_t>{floors->first, floors->last};
    }
    auto height = parseReal(typed.newHeight);
    if (!height) return stop(height.error());
    if (*height <= 0) return stop("新层高必须大于0！");
    if (auto sensible = checkedValue(FieldKind::Length, *height, "新层高"); !sensible) return stop(sensible.error());
    checked.height = *height;
    return checked;
}

}  // namespace

FloorHeightOutcome changeFloorHeights(const FloorHeightFiles& files, const FloorHeightTexts& typed, Reporter& report) {
    FloorHeightOutcome outcome;
    auto checked = check(typed, report);
    if (!checked) return outcome;
    const RoomRange range =
        checked->floors ? floorsRange(checked->floors->first, checked->floors->second) : RoomRange{};

    Table surfaces(files.surfaces, schemas::AC_Face());
    const Schema& s = surfaces.schema();
    const size_t roomNo = s.at("RoomNo"), faceNo = s.at("FaceNo"), height = s.at(floorHeightColumn);
    std::vector<std::pair<int64_t, Value>> changes;
    surfaces.forEachRowView([&](const RowView& row) {
        if (!takesFloorHeight(row.integer(faceNo)) || !range.contains(row.integer(roomNo))) return;
        // The old height is compared as text, exactly as typed. A row without a height gives "",
        // which never equals the old height because check refuses a blank one; in overwrite mode
        // such a row does get the new height.
        if (typed.replace && storedText(row, height) != typed.oldHeight) return;
        changes.push_back({row.rowid(), checked->height});
    });

    // Replace mode leaves the floor table and the standard height as they are.
    std::optional<Table> floors;
    // The floor table is attached to the surfaces table so that the one transaction below covers
    // both.
    if (!typed.replace) floors.emplace(surfaces.attach(files.floors, schemas::Building_Layer()));
    const bool setsStandard = !typed.replace && !typed.floors;
    std::filesystem::path staged;
    try {
        if (setsStandard) {
            // The new record is prepared on a temporary copy before the transaction: if reading or
            // writing it fails, neither table has been changed yet.
            staged = copyToTemporary(files.sys, files.sys);
            SystemRecord record = SystemRecord::read(staged);
            record.FloorHeight = checked->height;
            record.write(staged);
        }
        surfaces.transaction([&](Table& t) {
            t.updateField(floorHeightColumn, changes);
            if (floors) outcome.floorRows = setFloorHeights(*floors, checked->floors, checked->height);
        });
    } catch (...) {
        // Removing with an error code keeps a failed cleanup from throwing and hiding the
        // exception that is passed on.
        std::error_code ignored;
        if (!staged.empty()) std::filesystem::remove(staged, ignored);
        throw;
    }
    // The record goes in place only after the commit, so a transaction that fails never leaves a
    // new standard height beside old tables.
    if (!staged.empty()) moveIntoPlace(staged, files.sys);
    outcome.surfaceRows = changes.size();
    outcome.standard = setsStandard;
    outcome.done = true;
    return outcome;
}

FloorHeightOutcome changeProjectFloorHeights(const ProjectContext& project, const FloorHeightTexts& typed,
                                             Reporter& report) {
    const auto& p = project.paths;
    // A table left mid-transaction by a killed program is rolled back by its
    // first reader; its file alone, copied before that, would hold half a change.
    Table(p.facec, schemas::AC_Face()).rowsWhere("RoomNo", int64_t{-1});
    Table(p.la, schemas::Building_Layer()).rows();
    ProjectReplacement replacement(project.projectFile, report);
    const auto& folder = replacement.staging();
    // The three copies keep their file names in one folder, so those names must differ from each
    // other.
    const FloorHeightFiles staged{folder / p.facec.filename(), folder / p.la.filename(), folder / p.sys.filename()};
    CopyWholeFile(p.facec, staged.surfaces);
    CopyWholeFile(p.la, staged.floors);
    CopyWholeFile(p.sys, staged.sys);
    auto outcome = changeFloorHeights(staged, typed, report);
    if (outcome.done) replacement.commit();
    return outcome;
}

}  // namespace qinglan

/*
 * Reads the source rows into memory, builds renumbered copies of them for each target, then fills
 * the scratch table and after it AC_Face. readSource and readTargets turn the typed texts into a
 * Source and a range; when either reports a problem, copyRooms returns before it writes to a
 * table. One Source serves both modes: its rooms select the rows and its offset renumbers them.
 * Because the copies are complete before old rows are removed, the targets may include the source
 * itself.
 */
#include "surfaces/editing/copy_rooms.h"

#include <map>
#include <optional>
#include <set>


#include "base/numbers.h"
#include "base/room_numbers.h"
#include "params/floor_table.h"
#include "store/table.h"
#include "surfaces/surface_rows.h"
#include "surfaces/editing/room_range.h"

namespace qinglan {

namespace {

constexpr int64_t lowestRoom = 1000;
constexpr int64_t highestRoom = maxFloors * 1000 + 999;
const size_t roomNoField = schemas::AC_Face().at("RoomNo");

// The source room or floor, and what moves its rows to a target n.
struct Source {
    CopyMode mode;
    int64_t number;  // room number or floor number
    RoomRange rooms;

    // What to add to a source room's number for one target. Copying floor 2 to floor 5 adds (5 -
    // 2) * 1000 = 3000, so room 2013 becomes 5013; copying room 1001 to 1004 adds 3.
    int64_t offset(int64_t target) const { return mode == CopyMode::Room ? target - number : (target - number) * 1000; }
};

// Room mode: the rows whose RoomNo, as decimal text, is the typed text exactly.
bool holdsRoom(const Table& surfaces, const std::string& typed) {
    bool found = false;
    surfaces.forEachRowView(
        [&](const RowView& row) { found = found || std::to_string(row.integer(roomNoField)) == typed; });
    return found;
}

std::optional<Source> readSource(const Table& surfaces, const CopyTexts& typed, Reporter& report) {
    if (typed.mode == CopyMode::Room) {
        // This match must come before stoll: it proves that the text is the plain decimal form of
        // a stored integer, so the conversion cannot fail. "01001" matches no row even when room
        // 1001 exists.
        if (!holdsRoom(surfaces, typed.source)) {
            report.error("没有要复制房间的数据");
            return std::nullopt;
        }
        const int64_t room = std::stoll(typed.source);
        return Source{CopyMode::Room, room, {room, room}};
    }
    auto floor = parseInteger(typed.source);
    if (!floor) {
        report.error(floor.error());
        return std::nullopt;
    }
    return Source{CopyMode::Floor, *floor, floorsRange(*floor, *floor)};
}

// The source rows in table order.
std::vector<Row> sourceRows(const Table& surfaces, const Source& source) {
    std::vector<Row> rows;
    surfaces.forEachRow([&](Row& row) {
        if (source.rooms.contains(row.integer("RoomNo"))) rows.push_back(std::move(row));
    });
    return rows;
}

// "从" to "到" as numbers, every target a room of floors 1 to 100.
std::optional<RoomRange> readTargets(const CopyTexts& typed, Reporter& report) {
    auto targets = readFromTo(typed.from, typed.to, report);
    if (!targets) return std::nullopt;
    // A reversed range passes without a limit check; the copy loop then makes no rows and no room
    // is replaced.
    if (targets->empty()) return targets;
    const bool rooms = typed.mode == CopyMode::Room;
    const RoomRange allowed = rooms ? RoomRange{lowestRoom, highestRoom} : RoomRange{1, maxFloors};
    if (!allowed.contains(targets->first) || !allowed.contains(targets->last)) {
        report.error(rooms ? "复制的房间号必须在1000至100999之间（楼层号1至100）！" : "复制的楼层号必须在1至100之间！");
        return std::nullopt;
    }
    return targets;
}

// Floor number to height, as the floor table holds them (the first row of a floor wins).
std::map<int64_t, std::string> floorHeightTexts(const std::filesystem::path& floors) {
    std::map<int64_t, std::string> heights;
    // Floors without a height stay out of the map, so adjustHeight leaves rows copied from or to
    // them as they are.
    for (const auto& row : Table(floors, schemas::Building_Layer()).rows())
        if (!row.isEmpty("Height")) heights.try_emplace(row.integer("Layer"), formatGeneral(row.real("Height")));
    return heights;
}

bool takesFloorHeight(const Row& row) {
    const int64_t kind = row.integer("FaceNo");
    return kind == face::RoomRow || kind == face::ExternalWall || kind == face::InternalWall;
}

// A copied row as high as its source floor gets its target floor's height;
// both floors must be in the floor table.
bool adjustHeight(Row& copy, int64_t sourceRoom, const std::map<int64_t, std::string>& heights) {
    if (!takesFloorHeight(copy) || copy.isEmpty("Height")) return false;
    const auto from = heights.find(floorOf(sourceRoom));
    const auto to = heights.find(floorOf(copy.integer("RoomNo")));
    if (from == heights.end() || to == heights.end() || from->second == to->second) return false;
    // Both sides are compared as formatted text, not as doubles. A wall of 2.8 on a floor of 3.3
    // keeps its 2.8 on the target floor; one of 3.3 takes the target's height.
    if (formatGeneral(copy.real("Height")) != from->second) return false;
    copy.set("Height", *parseReal(to->second));
    return true;
}

std::vector<Row> asScratchRows(const std::vector<Row>& copies) {
    std::vector<Row> scratch;
    scratch.reserve(copies.size());
    for (const auto& copy : copies) {
        Row row(schemas::ACFACE_cp());
        // Values move by field position, not by name, so ACFACE_cp must have its fields in the
        // order of AC_Face.
        for (size_t i = 0; i < copy.schema().fields.size(); ++i) row.set(i, copy.value(i));
        scratch.push_back(std::move(row));
    }
    return scratch;
}

}  // namespace

CopyOutcome copyRooms(const std::filesystem::path& facec, const std::filesystem::path& floors,
                      const std::filesystem::path& scratch, const CopyTexts& typed, Reporter& report) {
    BusyScope busy(report, "正在复制房间数据，请稍候...");
    CopyOutcome outcome;
    Table surfaces(facec, schemas::AC_Face());
    auto source = readSource(surfaces, typed, report);
    if (!source) return outcome;
    auto targets = readTargets(typed, report);
    if (!targets) return outcome;

    const std::vector<Row> originals = sourceRows(surfaces, *source);
    const auto heights = typed.adjustHeights ? floorHeightTexts(floors) : std::map<int64_t, std::string>{};
    std::vector<Row> copies;
    std::set<int64_t> written;
    for (int64_t n = targets->first; n <= targets->last; ++n)
        for (Row copy : originals) {
            const int64_t sourceRoom = copy.integer("RoomNo");
            const int64_t roomNo = sourceRoom + source->offset(n);
            // The copy starts with its source row's rowid, which must not go with it into the
            // tables.
            copy.rowid = 0;
            copy.set("RoomNo", roomNo);
            // adjustHeight takes the target floor from the copy's RoomNo, so it has to run after
            // the new number is set.
            if (typed.adjustHeights && adjustHeight(copy, sourceRoom, heights)) ++outcome.heightsAdjusted;
            // Many rows share a room number; the set lets each room into outcome.rooms once, at
            // its first copy.
            if (written.insert(roomNo).second) outcome.rooms.push_back(roomNo);
            copies.push_back(std::move(copy));
        }
    // This happens before the overwrite question, so after a No the scratch table holds the
    // refused copies while AC_Face is unchanged.
    Table(scratch, schemas::ACFACE_cp()).replaceAll(asScratchRows(copies));

    std::vector<int64_t> replaced;
    std::set<int64_t> overwritten;
    surfaces.forEachRowView([&](const RowView& row) {
        if (!written.count(row.integer(roomNoField))) return;
        replaced.push_back(row.rowid());
        overwritten.insert(row.integer(roomNoField));
    });
    outcome.overwritten.assign(overwritten.begin(), overwritten.end());
    if (!overwritten.empty() && !report.question(overwriteQuestion)) return outcome;

    surfaces.transaction([&](Table& t) {
        // The rowids were collected before the append, so only the old rows go, although the
        // copies bear the same room numbers. Both steps share a transaction so that a failure
        // cannot leave the targets emptied.
        t.removeAll(replaced);
        t.appendAll(copies);
    });
    outcome.rows = copies.size();
    outcome.done = true;
    return outcome;
}

}  // namespace qinglan

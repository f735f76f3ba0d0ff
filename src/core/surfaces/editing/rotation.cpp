/*
 * Scans AC_Face for rows that face a direction, works out each new direction name, and writes them
 * all in one update after the scan. Rows with an unknown direction are counted, the first ten are
 * named, and a single warning reports them.
 */
#include "surfaces/editing/rotation.h"

#include <fmt/format.h>

#include "store/table.h"
#include "surfaces/surface_kinds.h"
#include "surfaces/directions.h"

namespace qinglan {

namespace {

constexpr size_t namedInWarning = 10;

std::string unknownDirectionsWarning(const std::vector<std::string>& named, size_t count) {
    std::string list = fmt::format("{}", fmt::join(named, "，"));
    // The total is added only when some rows went unnamed: with 12 unknown rows, ten are listed
    // and the text ends with the count 12.
    if (count > named.size()) list += fmt::format(" 等共 {} 行", count);
    return "以下外墙或外窗的朝向不是八个方向之一，未旋转：" + list;
}

}  // namespace

RotationOutcome rotateBuilding(const std::filesystem::path& facec, int steps, Reporter& report) {
    RotationOutcome outcome;
    // The remainder of a negative number is negative in C++, hence the added 8: -3 gives -3 + 8 =
    // 5.
    outcome.steps = ((steps % 8) + 8) % 8;
    Table surfaces(facec, schemas::AC_Face());
    const Schema& s = surfaces.schema();
    const size_t roomNo = s.at("RoomNo"), faceNo = s.at("FaceNo"), direction = s.at(facingColumn);
    std::vector<std::pair<int64_t, Value>> changes;
    std::vector<std::string> named;
    surfaces.forEachRowView([&](const RowView& row) {
        const int64_t kind = row.integer(faceNo);
        if (!facesDirection(kind)) return;
        const std::string_view facing = row.storedText(direction);
        auto current = directionNamed(facing);
        if (!current) {
            if (++outcome.unknown <= namedInWarning)
                named.push_back(fmt::format("房间{}{}“{}”", row.integer(roomNo), kindName(kind), facing));
            return;
        }
        ++outcome.turned;
        if (outcome.steps == 0) return;
        // The sum can pass the last of the eight directions, as step 6 turned by 3 gives 9;
        // wrapping it round is left to directionAtStep.
        const Direction next = directionAtStep(current->compassStep + outcome.steps);
        changes.push_back({row.rowid(), std::string(next.name)});
    });
    if (outcome.unknown) report.warning(unknownDirectionsWarning(named, outcome.unknown));
    surfaces.updateField(facingColumn, changes);
    return outcome;
}

}  // namespace qinglan

/*
 * Collects the rowids and room numbers that fall in the typed range, asks the user, and then
 * removes those rows by rowid. A floor range is first turned into a room range, so one scan serves
 * both modes.
 */
#include "surfaces/editing/delete_rooms.h"

#include <set>

#include "store/table.h"
#include "surfaces/editing/room_range.h"

namespace qinglan {

DeleteOutcome deleteRooms(const std::filesystem::path& facec, const DeleteTexts& typed, Reporter& report) {
    DeleteOutcome outcome;
    auto typedRange = readFromTo(typed.from, typed.to, report);
    if (!typedRange) return outcome;
    const RoomRange range =
        typed.mode == DeleteMode::Rooms ? *typedRange : floorsRange(typedRange->first, typedRange->last);

    Table surfaces(facec, schemas::AC_Face());
    const size_t roomNoField = surfaces.schema().at("RoomNo");
    std::vector<int64_t> doomed;
    std::set<int64_t> rooms;
    surfaces.forEachRowView([&](const RowView& row) {
        if (!range.contains(row.integer(roomNoField))) return;
        doomed.push_back(row.rowid());
        rooms.insert(row.integer(roomNoField));
    });
    outcome.rooms.assign(rooms.begin(), rooms.end());
    // The rooms are already in the outcome here, so a caller sees them after a No too. The
    // question comes even when no row matched; a Yes then ends as done with 0 rows.
    if (!report.question(deleteQuestion)) return outcome;

    surfaces.removeAll(doomed);
    outcome.rows = doomed.size();
    outcome.done = true;
    return outcome;
}

}  // namespace qinglan

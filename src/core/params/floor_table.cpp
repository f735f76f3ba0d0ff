/*
 * Builds, shows and edits the rows of the floor table. A rebuild replaces all rows from the two
 * boxes, and the basis remembered by the caller decides whether a rebuild is due, so that heights
 * edited by hand survive when the boxes have not really changed. Cell edits and range updates
 * change existing rows only.
 */
#include "params/floor_table.h"

#include <optional>

#include <fmt/format.h>

#include "base/numbers.h"
#include "store/table.h"

namespace qinglan {

std::string floorOutOfRangeMessage(int64_t layer) { return fmt::format("楼层号{}超出1至100的范围！", layer); }
std::string roomFloorOutOfRangeMessage(int64_t roomNo) {
    return fmt::format("房间号{}的楼层号超出1至100的范围！", roomNo);
}

namespace {

// The values of a basis, none when a box holds no number.
struct FloorValues {
    int count;
    // An empty height differs from a height of 0, so going from one to the other counts as a
    // change.
    std::optional<double> height;  // no value for an empty box
    bool operator==(const FloorValues&) const = default;
};

std::optional<FloorValues> floorValues(const FloorBasis& texts) {
    auto count = parseInteger(texts.floorCount);
    if (!count) return std::nullopt;
    if (texts.floorHeight.empty()) return FloorValues{*count, std::nullopt};
    auto height = parseReal(texts.floorHeight);
    if (!height) return std::nullopt;
    return FloorValues{*count, *height};
}

}  // namespace

const std::vector<TableColumn>& floorColumns() {
    // readFloorRows takes these by position, 0 for the floor number and 1 for the height, so the
    // order matters.
    static const std::vector<TableColumn> columns = {
        {"Layer", " 楼层号", -1, CellAlignment::Centre, 0, true},
        {"Height", "  层高", 2, CellAlignment::Centre, 0, true},
    };
    return columns;
}

std::vector<Row> readFloorTable(const std::filesystem::path& floorFile) {
    return Table(floorFile, schemas::Building_Layer()).rows();
}

std::vector<FloorRow> readFloorRows(const std::filesystem::path& floorFile) {
    const auto& columns = floorColumns();
    std::vector<FloorRow> shown;
    for (const auto& row : readFloorTable(floorFile))
        shown.push_back({row.rowid, cellText(row, columns[0]), cellText(row, columns[1])});
    return shown;
}

Result rebuildFloorTable(const std::filesystem::path& floorFile, const std::string& floorCount,
                         const std::string& floorHeight, Reporter& report) {
    // Comes before the height is looked at: without a number of floors, even an unreadable height
    // is not reported.
    if (floorCount.empty()) return Result::done();
    auto count = parseInteger(floorCount);
    if (!count) return report.error(count.error());
    // Stays without a value when the height box is empty, and each new row then gets an unset
    // height.
    Value height;
    if (!floorHeight.empty()) {
        auto h = parseReal(floorHeight);
        if (!h) return report.error(h.error());
        height = *h;
    }
    if (*count > maxFloors) return report.error(tooManyFloorsMessage);

    Table floors(floorFile, schemas::Building_Layer());
    std::vector<Row> rows;
    // A count of 3 gives layers 1, 2 and 3. A count of 0 or less gives no rows, and the
    // replacement below then empties the table.
    for (int layer = 1; layer <= *count; ++layer) {
        Row row = floors.newRow();
        row.set("Layer", int64_t{layer}).set("Height", height);
        rows.push_back(std::move(row));
    }
    floors.replaceAll(rows);
    return Result::done();
}

Result rebuildFloorTableIfChanged(const std::filesystem::path& floorFile, FloorBasis& basis, const FloorBasis& typed,
                                  Reporter& report) {
    auto values = floorValues(typed);
    // Compares numbers, not texts: with a basis of "3" and "3.6", typing "3.60" keeps the table,
    // while typing "4" floors rebuilds it with four rows of standard height. Unreadable input
    // never counts as unchanged; it goes on to the rebuild, which reports the error.
    if (values && values == floorValues(basis)) return Result::done();
    if (!rebuildFloorTable(floorFile, typed.floorCount, typed.floorHeight, report)) return Result::stopped();
    // With an empty number of floors the rebuild did nothing, so the basis must go on describing
    // the table as it stands.
    if (!typed.floorCount.empty()) basis = typed;
    return Result::done();
}

Result editFloorCell(const std::filesystem::path& floorFile, int64_t rowid, const std::string& field,
                     const std::string& text, Reporter& report) {
    Value value;
    // A text of blanks only counts as empty and clears the cell.
    if (!trim(text).empty()) {
        if (field == "Layer") {
            auto layer = parseInteger(text);
            if (!layer) return report.error(layer.error());
            if (*layer < 1 || *layer > maxFloors) return report.error(floorOutOfRangeMessage(*layer));
            value = int64_t{*layer};
        } else {
            auto height = parseReal(text);
            if (!height) return report.error(height.error());
            value = *height;
        }
    }
    Table floors(floorFile, schemas::Building_Layer());
    // The row is found by rowid because Layer itself can be edited. When no row has this rowid,
    // nothing is written and the result is still done.
    for (auto& row : floors.rows()) {
        if (row.rowid != rowid) continue;
        row.set(field, value);
        floors.update(row);
    }
    return Result::done();
}

size_t setFloorHeights(Table& floors, std::optional<std::pair<int64_t, int64_t>> layers, double height) {
    const size_t layer = floors.schema().at("Layer");
    // Changes are gathered during the walk and written after it, so the table is not modified
    // while its rows are being read.
    std::vector<std::pair<int64_t, Value>> changes;
    floors.forEachRowView([&](const RowView& row) {
        // Both ends are included: {3, 5} sets floors 3, 4 and 5. A first floor above the last
        // matches no row.
        if (!layers || (layers->first <= row.integer(layer) && row.integer(layer) <= layers->second))
            changes.push_back({row.rowid(), height});
    });
    floors.updateField("Height", changes);
    return changes.size();
}

}  // namespace qinglan

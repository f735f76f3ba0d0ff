// The project's floor table (LA.DB): one row per floor, rebuilt whole from the
// number of floors and the standard floor height, single heights edited in place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "store/table.h"
#include "store/table_columns.h"

namespace qinglan {

// Floor numbers run from 1 to this; the floor height lists have this many places.
inline constexpr int maxFloors = 100;

// The refusals of a floor outside 1..100.
inline constexpr const char* tooManyFloorsMessage = "建筑层数不能超过100层！";
std::string floorOutOfRangeMessage(int64_t layer);
// The refusal of a room whose floor lies outside 1..100.
std::string roomFloorOutOfRangeMessage(int64_t roomNo);

// The grid's columns, floor number and height as "0.00", both edited through editFloorCell.
const std::vector<TableColumn>& floorColumns();

std::vector<Row> readFloorTable(const std::filesystem::path& floorFile);

// One row in the texts of the grid's columns (the height empty when unset).
struct FloorRow {
    int64_t rowid;
    std::string layer;
    std::string height;
};

std::vector<FloorRow> readFloorRows(const std::filesystem::path& floorFile);

// The table built from the two boxes: an empty number of floors changes
// nothing; otherwise rows 1..N with the standard height (no value when its
// box is empty) replace every row.
Result rebuildFloorTable(const std::filesystem::path& floorFile, const std::string& floorCount,
                         const std::string& floorHeight, Reporter& report);

// The number of floors and the standard floor height as typed, or as the
// floor table was last built with or shown beside.
struct FloorBasis {
    std::string floorCount;
    std::string floorHeight;
};

// On leaving either box: rebuilds the table as rebuildFloorTable does only
// when a typed value differs from `basis` (as a number), which then becomes
// the typed values. Passing through a box without changing it keeps the
// heights the user typed into the table.
Result rebuildFloorTableIfChanged(const std::filesystem::path& floorFile, FloorBasis& basis, const FloorBasis& typed,
                                  Reporter& report);

// An edit in the grid, stored at once. `field` is "Layer" or "Height"; an empty text clears the cell.
Result editFloorCell(const std::filesystem::path& floorFile, int64_t rowid, const std::string& field,
                     const std::string& text, Reporter& report);

// Sets the height of the rows of floors first..last (every row when `layers`
// is empty) of an open floor table, in the caller's transaction when there is
// one; no row is added. Returns the number of rows set.
size_t setFloorHeights(Table& floors, std::optional<std::pair<int64_t, int64_t>> layers, double height);

}  // namespace qinglan

// The rows of each shared reference table, built from the CSV files of the
// reference data. Every function throws std::runtime_error naming the CSV
// line and column of a value it cannot take, in Chinese.
#pragma once

#include <vector>

#include "refdb/exchange/csv_file.h"
#include "store/table.h"

namespace qinglan::refdata {

// wea: one row per climate record, grouped by province.
std::vector<Row> climateRows(const CsvFile& climate);
// n_wind: the factors of n_wind.csv, and n = 1 in all eight orientations for
// every other city of the climate table.
std::vector<Row> infiltrationRows(const CsvFile& climate, const CsvFile& factors);
// K_material: one row per material.
std::vector<Row> materialRows(const CsvFile& materials);
// Where a library file comes from. The shipped library lists every wall and
// roof by its layers and its windows agree with the window-type values; an
// engineer's own library keeps the values its rows were given in the library
// dialogs, and a wall or roof without layers needs its K and type class.
enum class LibraryOrigin { Shipped, Engineer };

// Lib: walls, roofs, internal walls and windows, with the U-values and type
// classes the U-value calculator gives their layers and the window values the
// system derives where a cell is empty.
std::vector<Row> libraryRows(const CsvFile& envelopes, const CsvFile& materials,
                             LibraryOrigin origin = LibraryOrigin::Shipped);
// RoomName: the names of one building type adjacent.
std::vector<Row> roomNameRows(const CsvFile& roomNames);

}  // namespace qinglan::refdata

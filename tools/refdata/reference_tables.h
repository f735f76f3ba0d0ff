// The rows of each shared reference table, built from the CSV files of the
// reference data. Every function throws std::runtime_error naming the CSV
// line of a value it cannot take.
#pragma once

#include <vector>

#include "csv_file.h"
#include "store/table.h"

namespace qinglan::refdata {

// wea: one row per climate record, grouped by province.
std::vector<Row> climateRows(const CsvFile& climate);
// n_wind: the factors of n_wind.csv, and n = 1 in all eight orientations for
// every other city of the climate table.
std::vector<Row> infiltrationRows(const CsvFile& climate, const CsvFile& factors);
// K_material: one row per material.
std::vector<Row> materialRows(const CsvFile& materials);
// Lib: walls, roofs, internal walls and windows, with the U-values and type
// classes the U-value calculator gives their layers and the window values the
// system derives.
std::vector<Row> libraryRows(const CsvFile& envelopes, const CsvFile& materials);
// RoomName: the names of one building type adjacent.
std::vector<Row> roomNameRows(const CsvFile& roomNames);

}  // namespace qinglan::refdata

// The cells of a CSV record as table values: an empty cell is an empty field
// (never 0), and a cell that is not a number stops the conversion naming its
// line and column.
#pragma once

#include <string>
#include <vector>

#include "refdb/exchange/csv_file.h"
#include "store/table.h"

namespace qinglan::refdata {

Value realCell(const CsvFile& file, const CsvRecord& record, const std::string& column);
// A number the conversion cannot do without: an empty cell stops it too.
double requiredRealCell(const CsvFile& file, const CsvRecord& record, const std::string& column);
Value integerCell(const CsvFile& file, const CsvRecord& record, const std::string& column);
Value textCell(const CsvRecord& record, const std::string& column);

// The records in file order, regrouped so that records with equal text in
// `column` are adjacent; groups keep the order of their first record.
std::vector<const CsvRecord*> groupedBy(const CsvFile& file, const std::string& column);

}  // namespace qinglan::refdata

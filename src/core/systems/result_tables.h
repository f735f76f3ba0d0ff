// The results of the air systems as plain tables: one definition of every
// column that the dialog's grids, qtz, the text and spreadsheet reports and
// the calculation book all show.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "systems/systems_run.h"

namespace qinglan {

struct DataColumn {
    std::string caption;
    std::string unit;  // "" for none
    int decimals;      // -1 for a text column
};

// A number shown with decimals of its own, where a column holds quantities of several kinds.
struct Fixed {
    double value;
    int decimals;
};

// An empty cell, a number in its column's format, a number of its own format or a text.
using DataCell = std::variant<std::monostate, double, std::string, Fixed>;

struct DataTable {
    std::string title;
    std::vector<DataColumn> columns;
    std::vector<std::vector<DataCell>> rows;
};

// A cell as its column shows it: numbers with the column's decimals.
std::string cellText(const DataCell& cell, const DataColumn& column);

// Type, settings, block load and coil of one system, one quantity per row.
DataTable systemSummaryTable(const SystemResult& system);
// Per room: loads, ε, supply state, flow, air changes, and the reason of a refusal.
DataTable roomSupplyTable(const SystemResult& system);
// The hourly sum of the rooms' loads.
DataTable blockLoadTable(const SystemResult& system);
// Each state point: t, d, h, φ.
DataTable processTable(const SystemResult& system);
// The rooms with results that no system serves.
DataTable unassignedTable(const SystemsRun& run);

}  // namespace qinglan

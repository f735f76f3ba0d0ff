// The columns of the heating exports: units of the result fields, the
// formats of the output dialogs, and the "输出项目" boxes of the spreadsheets.
#pragma once

#include <string>
#include <vector>

#include "heating/heat_inputs.h"
#include "heating/heat_result_columns.h"
#include "store/table.h"

namespace qinglan {

// The unit of a field of Loading_H and Loading_HAC; "" for none.
std::string heatUnit(const std::string& field);
// Decimals of a field in an export: the grid's, but "0.00" for Totel and LoadPerM.
int heatDecimals(const TableColumn& column);

// A box of "输出项目": its caption, the key qtz names it by and the fields
// whose sum it shows.
struct HeatSheetColumn {
    std::string key;
    std::string caption;
    std::vector<std::string> fields;
    int decimals;
    bool ticked;  // ticked when the dialog is first shown
};
// The boxes of the dialog of a kind of run, in the dialog's order.
const std::vector<HeatSheetColumn>& heatSheetColumns(HeatRunKind kind);
double heatSheetValue(const Row& row, const HeatSheetColumn& column);

}  // namespace qinglan

// The columns in which the calculation dialogs and qtz show a run's result
// rows; the grid writes an edit of any but the room number back to the table.
#pragma once

#include <vector>

#include "heating/heat_inputs.h"
#include "store/table_columns.h"

namespace qinglan {

const std::vector<TableColumn>& heatResultColumns(HeatRunKind kind);

}  // namespace qinglan

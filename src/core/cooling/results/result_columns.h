// The columns of the cooling result table as the calculation dialog's grid and
// qtz show them, in grid order.
#pragma once

#include <vector>

#include "store/table_columns.h"

namespace qinglan {

const std::vector<TableColumn>& coolingResultColumns();

}  // namespace qinglan

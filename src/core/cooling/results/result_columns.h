// The columns of the cooling result table as the calculation dialog's grid and
// qtz show them: field, title, display format and alignment, in grid order.
#pragma once

#include <string>
#include <vector>

#include "store/table.h"

namespace qinglan {

struct ResultColumn {
    const char* field;
    const char* title;
    int decimals;  // -1: shown as it is
    bool centred;
};

const std::vector<ResultColumn>& coolingResultColumns();

// The text of one cell in its column's format.
std::string cellText(const Row& row, const ResultColumn& column);

}  // namespace qinglan

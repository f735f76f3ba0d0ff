// The columns in which the calculation dialogs and qtz show a run's result rows.
#pragma once

#include <vector>

#include "heating/heat_inputs.h"

namespace qinglan {

struct HeatResultColumn {
    const char* field;
    const char* title;
    int width;     // in characters; 0 for the grid's default
    int decimals;  // of the display format; -1 for a whole number or a text
    bool centred = false;
};

const std::vector<HeatResultColumn>& heatResultColumns(HeatRunKind kind);

}  // namespace qinglan

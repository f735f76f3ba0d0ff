// The building data every calculation needs before it computes anything, in
// the order the runs check them. The runs refuse with the first one missing;
// the main window's overview lists all of them, each with the dialog that sets it.
#pragma once

#include <string>
#include <vector>

#include "base/reporter.h"
#include "params/system_record.h"

namespace qinglan {

struct Requirement {
    std::string what;     // as the overview names it
    std::string form;     // the dialog where the user enters it
    std::string message;  // the run's refusal while it is missing
    bool met = false;
};

// Building total area, standard floor height (and for the heat runs the
// number of floors), the city and the safety factor.
std::vector<Requirement> buildingRequirements(const SystemRecord& sys, bool withFloorCount);

// The run's check: the first requirement not met is refused with its message.
Result checkRequirements(const std::vector<Requirement>& requirements, Reporter& report);

}  // namespace qinglan

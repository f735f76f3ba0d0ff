// The block every text report opens with: what an engineer signs under.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "project/project_paths.h"
#include "project/run_digest.h"

namespace qinglan {

// Which design conditions a report was computed with.
enum class ReportConditions { Cooling, SpaceHeating, AcHeating };

// When and by what a report was written.
struct ReportStamp {
    std::string date;     // YYYY-MM-DD
    std::string program;  // name and version
};
ReportStamp currentStamp();

// The design conditions of the project's city for a kind of report.
std::string designConditionsOf(const ProjectContext& project, ReportConditions conditions);

// The title centred over `width` columns, a rule, then the project file,
// building name, city, the design conditions of the city's climate row and
// the safety factor, the date and the program, and a blank line.
// The mark an output of results older than the data carries; none for current results.
std::optional<std::string> staleMarkOf(const ProjectContext& project, CalculationKind kind);

std::vector<std::string> reportHeader(const ProjectContext& project, const std::string& title,
                                      ReportConditions conditions, const ReportStamp& stamp, size_t width);

}  // namespace qinglan

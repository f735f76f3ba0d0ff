/*
 * Loads a project's cooling results for the exports and refuses them, with a message, unless the
 * shared table proves to be the project's own. The same read is wrapped into the steps that the
 * cooling reports complete with their own check and write.
 */
#include "reports/cooling_results.h"

#include <map>

#include "project/run_digest.h"
#include "reports/cooling_ownership.h"
#include "store/catalogue.h"

namespace qinglan {

std::optional<CoolingResults> readOwnCoolingResults(const ProjectContext& project, Reporter& report) {
    CoolingResults results;
    // A missing file leaves the rooms empty, which is reported below as no results instead of
    // failing in the read.
    if (std::filesystem::exists(project.paths.rom)) results.rooms = readRoomRecords(project.paths.rom);
    if (results.rooms.empty()) {
        report.error("没有冷负荷计算结果，请先进行空调冷负荷计算！");
        return std::nullopt;
    }
    results.rows = Table(project.data(files::coolingResults), schemas::ACLoading()).rows();
    switch (coolingResultsOf(project, results.rows, results.rooms)) {
        case CoolingResultsState::Own: return results;
        case CoolingResultsState::None: report.error("没有冷负荷计算结果，请先进行空调冷负荷计算！"); break;
        case CoolingResultsState::Incomplete: report.error(incompleteCoolingResults); break;
        case CoolingResultsState::Foreign: report.error(foreignCoolingResults); break;
    }
    return std::nullopt;
}

// The lambdas keep references to project and report, so both must outlive the returned steps.
CoolingReportSteps coolingReportSteps(const ProjectContext& project, Reporter& report) {
    CoolingReportSteps steps;
    steps.read = [&project, &report] { return readOwnCoolingResults(project, report); };
    steps.changedSinceRun = [&project] { return inputsChangedSinceRun(project.paths, CalculationKind::Cooling); };
    // The explicit return type matters: without it the lambda would return a copy, while the text
    // report finds a room's row from its address in this very vector.
    steps.rooms = [](const CoolingResults& results) -> const std::vector<RoomRecord>& { return results.rooms; };
    steps.roomNo = [](const RoomRecord& r) { return int64_t{r.RoomNo}; };
    return steps;
}

std::string coolingUnit(const std::string& field) {
    static const std::map<std::string, std::string> units = {
        {"RoomArea", "m2"},   {"RoomT", "℃"},    {"RoomRH", "%"},         {"FreshAir", "m3/h"},
        {"LoadAir", "W"},     {"LoadW", "g/h"},  {"LatentLoad", "W"},     {"SensibleLoad", "W"},
        {"LoadMaxTime", "时"}, {"LoadMax", "W"},  {"LoadperM", "W/m2"},    {"LoadMax_fresh", "W"},
        {"LoadPerM_fresh", "W/m2"},
    };
    auto it = units.find(field);
    return it == units.end() ? "" : it->second;
}

}  // namespace qinglan

/*
 * Turns a system record into an ordered checklist of inputs, each already marked as met or not,
 * and refuses with the first one unmet.
 */
#include "params/run_requirements.h"

#include <cmath>

namespace qinglan {

namespace {

constexpr const char* buildingDataMessage = "请首先输入建筑物基本参数！";

}  // namespace

std::vector<Requirement> buildingRequirements(const SystemRecord& sys, bool withFloorCount) {
    std::vector<Requirement> needed = {
        {"建筑总面积", "Form_Building", buildingDataMessage, sys.TotalArea != 0},
        {"标准层高", "Form_Building", buildingDataMessage, sys.FloorHeight != 0},
    };
    // FloorCount is a real, so its fraction is dropped first: 0.6 becomes 0 and counts as missing,
    // 1.5 becomes 1 and passes.
    if (withFloorCount)
        needed.push_back({"建筑层数", "Form_Building", buildingDataMessage, std::trunc(sys.FloorCount) != 0});
    needed.push_back({"城市", "Form_Building", "请首先输入城市名称！", !sys.City.empty()});
    needed.push_back({"安全系数", "Form_K_safe", "请输入安全系数！", sys.SafetyFactor != 0});
    return needed;
}

Result checkRequirements(const std::vector<Requirement>& requirements, Reporter& report) {
    for (const auto& r : requirements)
        if (!r.met) return report.error(r.message);
    return Result::done();
}

}  // namespace qinglan

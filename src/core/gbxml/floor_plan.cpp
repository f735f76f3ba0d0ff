/*
 * Sorts the spaces into floors numbered from the lowest level up and gives each floor a height.
 * planFloors takes the storeys' levels if they place every space, and otherwise clusters the
 * spaces by their bottoms. Both ways yield an ascending list of levels that hold at least one
 * space, so one loop can number them and derive the heights. Assumptions made on the way are
 * recorded in the summary as guesses.
 */
#include "gbxml/floor_plan.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "gbxml/gbxml_reader.h"

namespace qinglan::gbxml {

namespace {

// A storey as the plan builds it: its level and the spaces on it.
struct Level {
    double level = 0;
    // Shown in guesses, not used for lookup: the storey's name, its file id if it has no name, or
    // a label made from the elevation.
    std::string id;
    std::vector<std::string> spaces;
};

// A single space without a levelled storey rejects the storeys for the whole building, so that
// levels from two sources are never mixed.
bool everySpaceOnALevelledStorey(const Model& model) {
    if (model.storeys.empty()) return false;
    std::map<std::string_view, const Storey*> storeys;
    for (const auto& s : model.storeys) storeys.emplace(s.id, &s);
    return std::all_of(model.spaces.begin(), model.spaces.end(), [&](const Space& space) {
        auto s = storeys.find(space.storeyId);
        return s != storeys.end() && s->second->level;
    });
}

std::vector<Level> storeyLevels(const Model& model) {
    std::map<std::string, Level> byId;
    for (const auto& s : model.storeys) byId[s.id] = Level{*s.level, s.name.empty() ? s.id : s.name, {}};
    for (const auto& space : model.spaces) byId[space.storeyId].spaces.push_back(space.id);
    std::vector<Level> levels;
    // Storeys without spaces are dropped and take no floor number. With levels 0, 3 and 6 and
    // nothing on the middle one, floor 1 becomes 6 m high.
    for (auto& [id, level] : byId)
        if (!level.spaces.empty()) levels.push_back(std::move(level));
    std::stable_sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.level < b.level; });
    return levels;
}

// Needs the sort first, as each space is compared only with the last cluster. The measure is that
// cluster's lowest bottom, not the previous space: bottoms 0, 1.0 and 1.5 give two levels, since
// 1.5 lies more than 1.2 above 0.
std::vector<Level> clusteredLevels(const Model& model, const std::map<std::string, SpaceExtent>& extents) {
    std::vector<std::pair<double, std::string>> bottoms;
    for (const auto& space : model.spaces) bottoms.emplace_back(extents.at(space.id).bottom, space.id);
    std::stable_sort(bottoms.begin(), bottoms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Level> levels;
    for (const auto& [bottom, id] : bottoms) {
        if (levels.empty() || bottom - levels.back().level > storeyTolerance)
            levels.push_back(Level{bottom, fmt::format("标高{:.2f}m", bottom), {}});
        levels.back().spaces.push_back(id);
    }
    return levels;
}

}  // namespace

FloorPlan planFloors(const Model& model, const std::map<std::string, SpaceExtent>& extents, ImportSummary& summary) {
    const bool fromStoreys = everySpaceOnALevelledStorey(model);
    std::vector<Level> levels = fromStoreys ? storeyLevels(model) : clusteredLevels(model, extents);
    summary.storeySource = fromStoreys ? "按文件中的BuildingStorey标高"
                                       : fmt::format("文件未给出完整的楼层标高，按各空间最低标高归并（相差{}m以内为同一层）", storeyTolerance);
    if (!fromStoreys && !model.storeys.empty())
        summary.guess("楼层：有空间未指明楼层或楼层没有标高，全部按空间最低标高归并楼层", "BuildingStorey");
    if (static_cast<int>(levels.size()) > mostFloors)
        throw Refused{fmt::format("建筑有{}个楼层，超过程序的{}层", levels.size(), mostFloors)};

    FloorPlan plan;
    for (size_t f = 0; f < levels.size(); ++f) {
        double height = 0;
        for (const auto& id : levels[f].spaces) {
            plan.floorOfSpace[id] = static_cast<int>(f + 1);
            // This maximum survives only on the top floor; lower floors overwrite it with the
            // level difference.
            height = std::max(height, extents.at(id).height);
        }
        // Between storeys the floor height is the difference of their levels; the top floor has its tallest space.
        if (f + 1 < levels.size()) height = levels[f + 1].level - levels[f].level;
        // Catches two storeys at the same level, whose difference is 0, and a top floor whose
        // spaces have no usable height.
        if (height <= 0.1) {
            height = 3.0;
            summary.guess("楼层高度无法从标高或空间高度得出，取3.0m", levels[f].id);
        }
        plan.heights.push_back(std::round(height * 1000) / 1000);  // to the millimetre
        if (levels[f].level < -0.1 && levels.size() > 1)
            summary.guess("地下楼层：楼层自最低一层起编为第1层，地下室不能编为地上层以下的层号", levels[f].id);
    }
    return plan;
}

}  // namespace qinglan::gbxml

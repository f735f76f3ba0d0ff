/*
 * Gathers the parameters of a heat run from the project's tables into one HeatInputs. The steps
 * depend on their order: the system record comes first because it supplies the floor count and the
 * city by which the climate row and the orientation factors are found. Each step reports its own
 * error and returns a stopped result, which ends the chain. Floor tops are summed once those steps
 * have passed, and the ground coefficient is parsed last.
 */
#include "heating/heat_inputs.h"

#include <cmath>

#include <fmt/format.h>

#include "base/numbers.h"
#include "heating/add_date.h"
#include "params/floor_table.h"
#include "params/run_requirements.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/table.h"

namespace qinglan {

namespace {

constexpr const char* infiltrationParametersMessage = "请输入有关渗透冷空气负荷计算参数！";

// Looks at the raw value to tell a missing entry from a stored 0: an empty field or text of blanks
// is blank, the number 0 is not.
bool isBlank(const Row& row, std::string_view field) {
    const Value& v = row.value(field);
    if (std::holds_alternative<std::monostate>(v)) return true;
    auto s = std::get_if<std::string>(&v);
    return s && trim(*s).empty();
}

// Floor heights by Layer 1..maxFloors; a missing floor counts as height 0.
std::optional<std::vector<double>> floorHeights(const ProjectContext& project, Reporter& report) {
    // One element more than the floor limit, so that a floor number is its own index; element 0
    // stays unused.
    std::vector<double> heights(maxFloors + 1, 0.0);
    Table table(project.paths.la, schemas::Building_Layer());
    for (const auto& row : table.rows()) {
        auto layer = row.integer("Layer");
        // This bound also protects the indexed write below.
        if (layer > maxFloors) {
            report.error(fmt::format("楼层表中的楼层号{}大于{}，计算最多支持{}层！", layer, maxFloors, maxFloors));
            return std::nullopt;
        }
        // Layers below 1 are skipped. If a layer occurs twice, the later row wins.
        if (layer >= 1) heights[layer] = row.real("Height");
    }
    return heights;
}

Result checkBuildingRecord(const ProjectContext& project, HeatInputs& in, std::vector<double>& heights,
                         Reporter& report) {
    in.system = SystemRecord::read(project.paths.sys);
    const auto& s = in.system;
    // A fractional floor count is cut, not rounded: 6.7 counts as 6.
    double floors = std::trunc(s.FloorCount);
    if (!checkRequirements(buildingRequirements(s, true), report)) return Result::stopped();
    // N must not exceed maxFloors, because accumulateFloorTops indexes the heights up to N.
    if (floors > maxFloors)
        return report.error(fmt::format("建筑物层数{}大于{}，计算最多支持{}层！", formatGeneral(floors), maxFloors,
                                        maxFloors));
    in.N = static_cast<int>(floors);
    in.K_s = s.SafetyFactor;
    auto table = floorHeights(project, report);
    if (!table) return Result::stopped();
    heights = std::move(*table);
    return Result::done();
}

Result readHeatAdditions(const ProjectContext& project, HeatInputs& in, Reporter& report) {
    Table table(project.paths.add, schemas::AddDate());
    auto row = firstAddDateRow(table);
    if (!row) return report.error(infiltrationParametersMessage);
    // Converts one field and stores it in the given target; a conversion error is reported and
    // leaves the target unchanged.
    auto number = [&](const char* field, double& into) {
        auto value = storedNumber(*row, field);
        if (!value) return report.error(value.error());
        into = *value;
        return Result::done();
    };
    auto& a = in.additions;
    // The last two entries go to the infiltration site, not to the percentage additions.
    for (auto [field, into] : {std::pair{"Dir_N", &a.Dir_N}, {"Dir_E", &a.Dir_E}, {"Dir_SE", &a.Dir_SE},
                               {"Dir_S", &a.Dir_S}, {"X_Wind", &a.X_Wind}, {"X_Wall_D", &a.X_Wall_D},
                               {"X_Win_Wall", &a.X_Win_Wall}, {"X_Time", &a.X_Time}, {"T_sj", &in.site.t_s},
                               {"Cr", &in.site.C_r}})
        if (!number(field, *into)) return Result::stopped();
    // storedNumber turns an empty field into 0, so the comparison with 0 catches missing entries
    // as well as stored zeros. The grade is text and needs the blank test.
    if (in.site.t_s == 0 || in.site.C_r == 0 || isBlank(*row, "Win_fj"))
        return report.error(infiltrationParametersMessage);
    auto alpha1 = windowGradeFactor(row->text("Win_fj"));
    // A grade outside the listed names stops the run here, so no later step meets an unknown
    // factor.
    if (!alpha1) return report.error(infiltrationParametersMessage);
    in.site.alpha1 = *alpha1;
    return Result::done();
}

Result readClimate(const ProjectContext& project, HeatInputs& in, Reporter& report) {
    Table table(project.data(files::climate), schemas::wea());
    for (const auto& row : table.rows()) {
        // The first row of the city decides, since the loop body returns either way once the name
        // matches.
        if (row.text("City") != in.system.City) continue;
        // A stored 0 °C is a design temperature; only a missing one is refused.
        const char* outdoor = in.kind == HeatRunKind::SpaceHeating ? "Tdn" : "Tdk";
        // Zero wind is refused because the pressure coefficient divides by the square of the
        // speed.
        if (isBlank(row, outdoor) || row.real("Vdm") == 0)
            return report.error("该城市的室外采暖计算温度或室外风速为0，请添加！");
        in.site.tw = row.real(outdoor);
        in.site.v = row.real("Vdm");
        if (in.kind == HeatRunKind::AcHeating) {
            // Pressure and humidity are read for the AC run only; a space-heating run passes even
            // if they are missing.
            if (row.real("Pd") == 0) return report.error("该城市的冬季室外大气压力为0，无法计算新风负荷，请添加！");
            in.Tdm = row.real("Tdm");
            // Scales the stored figure to Pa: 1013 becomes 101300.
            in.pressure = row.real("Pd") * 100;
        }
        return Result::done();
    }
    return report.error("没有该城市的气象参数,请添加！");
}

Result readOrientationFactors(const ProjectContext& project, HeatInputs& in, Reporter& report) {
    auto factors = findOrientationFactors(project.data(files::infiltration), in.system.City);
    if (!factors) return report.error("没有该城市的渗透冷空气量的朝向修正系数n!");
    in.n = *factors;
    // The defaults only matter to a run that computes infiltration.
    if (in.n.allOne() && computesInfiltration(in.kind, in.options))
        report.warning(defaultOrientationFactorsWarning(in.system.City));
    return Result::done();
}

void accumulateFloorTops(HeatInputs& in, const std::vector<double>& heights) {
    // Element 0 is ground level, and the vector has at least that one element, so back() below is
    // valid even with no floors. Heights of 4, 3 and 3 give tops 0, 4, 7, 10 and a building height
    // of 10.
    in.z.assign(in.N > 0 ? in.N + 1 : 1, 0.0);
    for (int f = 1; f <= in.N; ++f) in.z[f] = in.z[f - 1] + heights[f];
    in.site.H_tot = in.z.back();
}

Result readGroundCoefficient(HeatInputs& in, Reporter& report) {
    // With the box unticked the typed text is not parsed, so a bad entry left in it cannot stop
    // the run.
    if (!in.options.ground) return Result::done();
    auto k = parseReal(in.options.groundCoefficient);
    if (!k) return report.error(k.error());
    in.K_g = *k;
    return Result::done();
}

}  // namespace

std::optional<HeatInputs> readHeatInputs(const ProjectContext& project, HeatRunKind kind,
                                         const HeatRunOptions& options, Reporter& report) {
    HeatInputs in;
    in.kind = kind;
    in.options = options;
    std::vector<double> heights;
    // The || stops at the first failure, so the user sees the message of one step and later steps
    // never work on incomplete inputs.
    if (!checkBuildingRecord(project, in, heights, report) || !readHeatAdditions(project, in, report) ||
        !readClimate(project, in, report) || !readOrientationFactors(project, in, report))
        return std::nullopt;
    accumulateFloorTops(in, heights);
    if (!readGroundCoefficient(in, report)) return std::nullopt;
    return in;
}

}  // namespace qinglan

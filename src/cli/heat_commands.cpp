// qtz heat and qtz acheat: the two heat runs of the calculation dialogs.
#include <iostream>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "cli_context.h"
#include "command_registry.h"
#include "heating/heat_result_columns.h"
#include "heating/heat_run.h"
#include "table_cells.h"

namespace qtz {

namespace {

using qinglan::HeatRunKind;

// ground carries two facts: being present turns the ground load on, and its text is the
// coefficient. The other members are plain switches.
struct HeatArguments {
    std::optional<std::string> ground;
    bool infiltration = false;
    bool internalGains = false;
    bool json = false;
};

// A negative decimals marks a text column; otherwise the value is read as a real number and
// printed with that many decimals. A column with decimals 1 shows 12.34 as 12.3.
std::string cell(const qinglan::Row& row, const qinglan::TableColumn& c) {
    if (c.decimals < 0) return row.text(c.field);
    return qinglan::formatFixed(row.real(c.field), c.decimals);
}

void printTable(const std::vector<qinglan::Row>& rows, HeatRunKind kind) {
    const auto& columns = qinglan::heatResultColumns(kind);
    std::string line;
    for (const auto& c : columns) line += (line.empty() ? "" : "\t") + std::string(qinglan::trim(c.caption));
    std::cout << line << '\n';
    for (const auto& row : rows) {
        line.clear();
        // Cells follow the same column list as the captions, which depends on the kind of run.
        for (const auto& c : columns) line += (line.empty() ? "" : "\t") + tableCell(cell(row, c));
        std::cout << line << '\n';
    }
}

void printSummary(const qinglan::HeatRunSummary& s, HeatRunKind kind) {
    // Both runs share one layout; only the captions for the area and the total load differ.
    bool heating = kind == HeatRunKind::SpaceHeating;
    std::cout << "建筑物名称: " << tableCell(s.buildingName) << '\n';
    std::cout << "建筑总面积: " << qinglan::formatGeneral(s.buildingArea) << " m2\n";
    std::cout << (heating ? "采暖面积: " : "空调面积: ") << qinglan::trim(qinglan::formatHeatedArea(s.area))
              << " m2\n";
    std::cout << (heating ? "采暖设计计算总负荷: " : "空调设计计算总热负荷: ") << qinglan::formatFixed(s.total, 1)
              << " w\n";
    std::cout << "单位面积热负荷: " << qinglan::formatFixed(s.perArea, 1) << " W/m2\n";
}

// Builds rooms and building from unformatted values. The plain json type sorts object keys by
// name, so the column order is seen in the table output but not here.
nlohmann::json asJson(const std::vector<qinglan::Row>& rows, const qinglan::HeatRunSummary& s, HeatRunKind kind) {
    nlohmann::json rooms = nlohmann::json::array();
    for (const auto& row : rows) {
        nlohmann::json room;
        for (const auto& c : qinglan::heatResultColumns(kind)) {
            // Name and number have their own types; each other column is read as a real number, so
            // a new text column would need a branch.
            if (std::string_view(c.field) == "RoomName") room[c.field] = row.text(c.field);
            else if (std::string_view(c.field) == "RoomNo") room[c.field] = row.integer(c.field);
            else room[c.field] = row.real(c.field);
        }
        rooms.push_back(std::move(room));
    }
    // These keys are part of the printed output, spelling included; renaming one changes what a
    // script has to look for.
    nlohmann::json building = {{"BuildingName", s.buildingName},
                               {"TotalArea", s.buildingArea},
                               {"RoomArea", s.area},
                               {"Totel", s.total},
                               {"LoadPerM", s.perArea}};
    return {{"rooms", rooms}, {"building", building}};
}

// Translates the command's arguments into run options, calculates, then reads the rows back and
// prints them. No summary means that the run failed, and nothing is printed here.
int run(const qinglan::ProjectContext& project, HeatRunKind kind, const HeatArguments& args, TerminalReporter& report) {
    qinglan::HeatRunOptions options;
    options.ground = args.ground.has_value();
    options.groundCoefficient = args.ground.value_or("");
    // Space heating has infiltration switched on whatever the arguments say, which is why heat
    // offers no flag for it; for acheat the flag decides.
    options.infiltration = kind == HeatRunKind::SpaceHeating || args.infiltration;
    options.internalGains = args.internalGains;
    auto summary = qinglan::runHeatLoad(project, kind, options, report);
    if (!summary) return Stopped;
    // Has to follow the run: the rows are read from the project's results, while the totals come
    // from the returned summary.
    auto rows = qinglan::readHeatResults(project, kind);
    if (args.json) {
        std::cout << asJson(rows, *summary, kind).dump(2) << '\n';
    } else {
        printTable(rows, kind);
        printSummary(*summary, kind);
    }
    return Done;
}

void setupHeat(CLI::App& app, int& exitCode) {
    // heat and acheat each have their own static arguments, so an option bound for one cannot
    // change the other.
    static HeatArguments args;
    auto* cmd = addProjectCommand(app, exitCode, "heat", "计算各房间采暖热负荷（结果写入工程的 H.DB）", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) {
                                      // The kind is fixed here, and it selects the columns, the
                                      // captions and the infiltration rule further on.
                                      return run(project, HeatRunKind::SpaceHeating, args, report);
                                  });
    // The internal gains switch is not offered for this command, so it stays false in the options.
    cmd->add_option("--ground", args.ground, "计算一层地面负荷，K 为地面平均传热系数 W/(m2.C)");
    cmd->add_flag("--json", args.json, "以 JSON 输出结果");
}

void setupAcHeat(CLI::App& app, int& exitCode) {
    static HeatArguments args;
    auto* cmd = addProjectCommand(app, exitCode, "acheat", "计算各房间空调热负荷（结果写入工程的 HAC.DB）", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) {
                                      return run(project, HeatRunKind::AcHeating, args, report);
                                  });
    cmd->add_option("--ground", args.ground, "计算一层地面热负荷，K 为地面平均传热系数 W/(m2.C)");
    cmd->add_flag("--infiltration", args.infiltration, "计算冷风渗透热负荷");
    cmd->add_flag("--internal-gains", args.internalGains, "计算房间内热源热量（人员、灯具和设备）");
    cmd->add_flag("--json", args.json, "以 JSON 输出结果");
}

// Both commands enter commands() during static initialization, heat before acheat.
RegisterCommand registerHeat(setupHeat);
RegisterCommand registerAcHeat(setupAcHeat);

}  // namespace

}  // namespace qtz

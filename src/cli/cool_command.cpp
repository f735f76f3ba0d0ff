// qtz cool: the cooling run of the calculation dialog.
#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "cli_context.h"
#include "command_registry.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/cltd/place_names.h"
#include "cooling/engine/cooling_run.h"
#include "cooling/results/result_columns.h"
#include "table_cells.h"

namespace qtz {

namespace {

// Filled while the command line is parsed and read afterwards by run(). A member whose option is
// not given keeps its default; an empty place leaves the reporter without an answer, so it takes
// the initial choice with a warning.
struct CoolArguments {
    bool hourlyFreshAir = false;
    std::string place;
    bool json = false;
};

// The whole table gathered in one text and written at once, each cell
// appended straight to it.
void printTable(const qinglan::RoomResults& results) {
    const auto& columns = qinglan::coolingResultColumns();
    std::string out;
    // A starting size only, at 16 bytes a cell, with eight spare rows for the heading and the
    // building lines: 10 rooms in 20 columns reserve 18 * 16 * 20 = 5760 bytes. Longer text still
    // fits, as the string grows.
    out.reserve((results.rows.size() + 8) * 16 * columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c) out += '\t';
        out += qinglan::trim(columns[c].caption);
    }
    out += '\n';
    // front() below needs a row; without rooms the heading and the building lines are still
    // printed.
    if (!results.rows.empty()) {
        std::vector<size_t> fields;
        // Positions are looked up once, in the first row's schema, and reused for each row, so the
        // rows must share that schema. fields[c] belongs to columns[c].
        for (const auto& c : columns) fields.push_back(results.rows.front().schema().at(c.field));
        for (const auto& row : results.rows) {
            for (size_t c = 0; c < columns.size(); ++c) {
                if (c) out += '\t';
                const auto& value = row.value(fields[c]);
                if (const auto* text = std::get_if<std::string>(&value)) out += tableCell(*text);
                else qinglan::appendCellText(out, value, columns[c]);
            }
            out += '\n';
        }
    }
    const auto t = qinglan::summaryTexts(results.summary);
    out += "建筑物名称: " + tableCell(t.buildingName) + '\n';
    out += "建筑总面积: " + t.totalArea + " m2\n";
    out += "空调面积: " + t.airConditionedArea + " m2\n";
    out += "逐时负荷之和的最大值: " + t.hourlyMaximum + " kw\n";
    out += "单位面积冷负荷: " + t.loadPerArea + " w/m2\n";
    out += "各房间最大负荷之和: " + t.sumOfRoomMaxima + " kw\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

nlohmann::ordered_json asJson(const qinglan::RoomResults& results) {
    nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
    for (const auto& row : results.rows) {
        nlohmann::ordered_json room;
        for (const auto& c : qinglan::coolingResultColumns()) {
            const std::string_view field = c.field;
            // Every column but these two is read as a real, so a new text or integer column needs
            // its own branch here.
            if (field == "RoomName") room[c.field] = row.text(c.field);
            else if (field == "RoomNo") room[c.field] = row.integer(c.field);
            else room[c.field] = row.real(c.field);
        }
        rooms.push_back(std::move(room));
    }
    const auto& s = results.summary;
    nlohmann::ordered_json building = {{"BuildingName", s.BuildingName},
                                       {"TotalArea", s.TotalArea},
                                       {"AirConditionedArea", s.AirConditionedArea},
                                       {"HourlyMaximum", s.HourlyMaximum},
                                       {"LoadPerArea", s.LoadPerArea},
                                       {"SumOfRoomMaxima", s.SumOfRoomMaxima}};
    // Pairs that each begin with a string make a JSON object here, not an array of arrays.
    return {{"rooms", rooms}, {"building", building}};
}

int run(const qinglan::ProjectContext& project, const CoolArguments& args, TerminalReporter& report) {
    report.choiceAnswer = args.place;
    qinglan::PlaceChoice place;
    auto results = qinglan::runCoolingCalculation(project, {args.hourlyFreshAir}, place, report);
    if (!results) return Stopped;
    if (args.json) std::cout << asJson(*results).dump(2) << '\n';
    else printTable(*results);
    // The results are printed even when some rooms failed; only the exit code tells a script that
    // the table is incomplete.
    return results->failedRooms.empty() ? Done : Stopped;
}

void setupCool(CLI::App& app, int& exitCode) {
    // Static because the options store into it and the callback reads it during parsing, after
    // this function has returned.
    static CoolArguments args;
    auto* cmd = addProjectCommand(app, exitCode, "cool", "计算各房间空调冷负荷（结果写入工程的 fac.dat、rom.dat 和 ACLoading）", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) { return run(project, args, report); });
    cmd->add_flag("--hourly-fresh-air", args.hourlyFreshAir, "逐时计算新风负荷");
    cmd->add_option("--place", args.place, "城市没有冷负荷计算温度修正值时所取的最近城市（缺省为北京）")
        ->check(CLI::IsMember(qinglan::placeNames()));
    cmd->add_flag("--json", args.json, "以 JSON 输出结果");
}

RegisterCommand registerCool(setupCool);

}  // namespace

}  // namespace qtz

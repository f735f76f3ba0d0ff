// qtz system and qtz system-run: the air systems dialogs from a terminal.
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "cli_context.h"
#include "command_registry.h"
#include "table_cells.h"
#include "systems/result_tables.h"
#include "systems/system_editing.h"
#include "store/store_error.h"
#include "systems/systems_json.h"

namespace qtz {

namespace {

using qinglan::SupplyMode;
using qinglan::SystemType;

// The options as typed. An empty text stands for an option not given, which is how apply knows
// what to leave alone.
struct SystemArguments {
    std::string name, type, rooms, floors, mode, deltaT, leavingRH, minAirChanges, freshAir;
};

// The keys must match the names that --type accepts in addSettings: apply looks them up with at(),
// which throws for a key that is not here.
const std::map<std::string, SystemType>& types() {
    static const std::map<std::string, SystemType> t = {{"primary-return", SystemType::PrimaryReturn},
                                                         {"fan-coil", SystemType::FanCoil},
                                                         {"outdoor-air", SystemType::OutdoorAir}};
    return t;
}

// The options given replace the texts' boxes; a range given replaces both ranges.
void apply(const SystemArguments& a, qinglan::SystemTexts& t) {
    // Copied without a test because the name is a required argument of both add and edit.
    t.name = a.name;
    if (!a.type.empty()) t.type = types().at(a.type);
    // Both ranges are written together, so the one not given is cleared. With --floors 2-3, a
    // system stored with rooms 101-110 ends with no room range and floors 2-3.
    if (!a.rooms.empty() || !a.floors.empty()) {
        t.rooms = a.rooms;
        t.floors = a.floors;
    }
    // Whatever is not dew-point counts as delta-t; the check on --mode in addSettings lets no
    // other word reach this line.
    if (!a.mode.empty()) t.mode = a.mode == "dew-point" ? SupplyMode::DewPoint : SupplyMode::DeltaT;
    if (!a.deltaT.empty()) t.deltaT = a.deltaT;
    if (!a.leavingRH.empty()) t.leavingRH = a.leavingRH;
    if (!a.minAirChanges.empty()) t.minAirChanges = a.minAirChanges;
    if (!a.freshAir.empty()) t.freshAir = a.freshAir;
}

// Declares the arguments that add and edit share. The options refer to the fields of `a`, so it
// must outlive the parsing; both callers pass a static.
CLI::App* addSettings(CLI::App* cmd, SystemArguments& a, bool adding) {
    cmd->add_option("name", a.name, "系统名称")->required();
    auto* type = cmd->add_option("--type", a.type, "系统形式: primary-return 一次回风, fan-coil 风机盘管加新风, outdoor-air 全新风直流")
                     ->check(CLI::IsMember({"primary-return", "fan-coil", "outdoor-air"}));
    auto* rooms = cmd->add_option("--rooms", a.rooms, "服务的房间范围 A-B[,C-D…]");
    auto* floors = cmd->add_option("--floors", a.floors, "服务的楼层范围 A-B");
    // Giving both ranges is refused at parsing, so apply sees at most one that is not empty.
    rooms->excludes(floors);
    // A new system must state its type, while an edit without --type keeps the stored one.
    if (adding) type->required();
    cmd->add_option("--mode", a.mode, "送风状态: delta-t 按送风温差, dew-point 按机器露点")->check(CLI::IsMember({"delta-t", "dew-point"}));
    cmd->add_option("--delta-t", a.deltaT, "送风温差 K（缺省 8）");
    cmd->add_option("--leaving-rh", a.leavingRH, "机器露点相对湿度 %（缺省 90）");
    cmd->add_option("--min-ach", a.minAirChanges, "最小换气次数 1/h（缺省 5）");
    cmd->add_option("--fresh-air", a.freshAir, "新风量: rooms 各房间的新风量（缺省），或送风量的比例 0-1");
    return cmd;
}

void printTable(const qinglan::DataTable& t) {
    std::cout << t.title << '\n';
    std::string line;
    // A unit follows its caption in brackets: caption Load with unit W is headed Load(W).
    for (const auto& c : t.columns) line += (line.empty() ? "" : "\t") + c.caption + (c.unit.empty() ? "" : "(" + c.unit + ")");
    std::cout << line << '\n';
    for (const auto& row : t.rows) {
        line.clear();
        // The cell's index also picks the column that formats it, so a row may not have more cells
        // than there are columns.
        for (size_t i = 0; i < row.size(); ++i)
            line += (i ? "\t" : "") + tableCell(qinglan::cellText(row[i], t.columns[i]));
        std::cout << line << '\n';
    }
    // The blank line separates this table from the next, as system-run prints several in a row.
    std::cout << '\n';
}

int list(const qinglan::ProjectContext& project, TerminalReporter& report) {
    try {
        std::cout << "名称\t系统形式\t房间范围\t楼层范围\t房间数\t送风状态\t送风温差(K)\t机器露点(%)\t最小换气次数(1/h)\t新风量\n";
        for (const auto& s : qinglan::readAirSystems(project.paths.airSystems)) {
            // The settings are shown as the texts that edit starts from, while name, ranges and
            // room count come from the stored system.
            const auto t = qinglan::textsOf(s);
            std::cout << tableCell(s.name) << '\t' << qinglan::typeKey(s.type) << '\t' << tableCell(s.rooms) << '\t'
                      << tableCell(s.floors) << '\t' << s.roomList.size() << '\t' << qinglan::modeKey(s.mode) << '\t'
                      << t.deltaT << '\t' << t.leavingRH << '\t' << t.minAirChanges << '\t' << t.freshAir << '\n';
        }
    } catch (const qinglan::StoreError& e) {
        // The store's exception ends here as a message and an exit code.
        report.error(e.what());
        return Stopped;
    }
    return Done;
}

void setupSystem(CLI::App& app, int& exitCode) {
    // One set for each subcommand. They are static because parsing fills them after this function
    // returns, and because the handlers below read them without a capture.
    static SystemArguments addArgs, editArgs, deleteArgs;
    auto* system = app.add_subcommand("system", "空调系统：添加、修改、删除和列出工程的空调系统");
    // Exactly one of the subcommands must be given.
    system->require_subcommand(1);
    addSettings(addProjectCommand(*system, exitCode, "add", "添加一个空调系统", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) {
                                      // Starts from the defaults of SystemTexts, which stand for
                                      // every option not given.
                                      qinglan::SystemTexts t;
                                      apply(addArgs, t);
                                      // A stopped result has already told the user why, so here it
                                      // only selects the exit code.
                                      return qinglan::addSystem(project, t, report).ok() ? int(Done) : int(Stopped);
                                  }),
                addArgs, true);
    addSettings(addProjectCommand(*system, exitCode, "edit", "修改一个空调系统（只改给出的选项）", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) {
                                      // Stays empty when no stored system has the name.
                                      std::optional<qinglan::SystemTexts> t;
                                      try {
                                          // The stored settings are the starting point, so options
                                          // not given keep their values. The loop does not stop at
                                          // a match: were a name repeated, the last one would
                                          // count.
                                          for (const auto& s : qinglan::readAirSystems(project.paths.airSystems))
                                              if (s.name == editArgs.name) t = qinglan::textsOf(s);
                                      } catch (const qinglan::StoreError& e) {
                                          report.error(e.what());
                                          return int(Stopped);
                                      }
                                      if (!t) t.emplace();  // the core names the missing system
                                      apply(editArgs, *t);
                                      // The same name says which system to edit and is already in
                                      // the texts through apply, so this command changes settings
                                      // but does not rename.
                                      return qinglan::editSystem(project, editArgs.name, *t, report).ok() ? int(Done) : int(Stopped);
                                  }),
                editArgs, false);
    auto* del = addProjectCommand(*system, exitCode, "delete", "删除一个空调系统", qinglan::ProjectAccess::Write, [](const auto& project, auto& report) {
        return qinglan::deleteSystem(project, deleteArgs.name, report).ok() ? Done : Stopped;
    });
    // Delete takes the name alone, so it declares it here instead of through addSettings.
    del->add_option("name", deleteArgs.name, "系统名称")->required();
    addProjectCommand(*system, exitCode, "list", "列出工程的空调系统", qinglan::ProjectAccess::Read, DataUse::NotNeeded, list);
}

void setupSystemRun(CLI::App& app, int& exitCode) {
    // Static for the same reason as the arguments of system: the flag is written at parsing and
    // read by a handler without captures.
    static bool json = false;
    auto* cmd = addProjectCommand(app, exitCode, "system-run", "按最近一次冷负荷计算结果计算各空调系统（结果不保存）",
                                  qinglan::ProjectAccess::Read,
                                  [](const auto& project, auto& report) {
                                      auto run = qinglan::runSystems(project, report);
                                      // Without a run nothing is printed, neither JSON nor a part
                                      // of the tables.
                                      if (!run) return int(Stopped);
                                      if (json) {
                                          // Returns before the tables, so that standard output
                                          // holds the JSON alone.
                                          std::cout << qinglan::systemsJson(*run);
                                          return int(Done);
                                      }
                                      // Three tables for each system in turn, then one for the
                                      // whole run.
                                      for (const auto& s : run->systems) {
                                          printTable(qinglan::systemSummaryTable(s));
                                          printTable(qinglan::roomSupplyTable(s));
                                          printTable(qinglan::processTable(s));
                                      }
                                      printTable(qinglan::unassignedTable(*run));
                                      return int(Done);
                                  });
    cmd->add_flag("--json", json, "以 JSON 输出");
}

// Objects of one source file are constructed in the order written, so system is registered before
// system-run.
RegisterCommand registerSystem(setupSystem);
RegisterCommand registerSystemRun(setupSystemRun);

}  // namespace

}  // namespace qtz

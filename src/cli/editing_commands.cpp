// qtz copy, delete, change, rotate and floor-height: the editing dialogs of
// whole buildings over the same core operations.
#include <iostream>
#include <map>
#include <optional>
#include <regex>

#include <fmt/format.h>

#include "base/numbers.h"
#include "cli_context.h"
#include "command_registry.h"
#include "store/catalogue.h"
#include "surfaces/editing/batch_change.h"
#include "surfaces/editing/copy_rooms.h"
#include "surfaces/editing/delete_rooms.h"
#include "surfaces/editing/editing_summaries.h"
#include "surfaces/editing/floor_heights.h"
#include "surfaces/editing/rotation.h"
#include "surfaces/surface_rows.h"

namespace qtz {

namespace {

// "A-B", or "A" for A-A; the numbers are checked by the operation as the dialog's boxes are.
struct RangeArgument {
    // The ends stay text because the operations take texts as typed; they become numbers in
    // reversed() alone.
    std::string from, to;
    // Compares as numbers, since as text 9-10 would look reversed. 12-3 gives true; a single
    // number gives false because both ends are equal. The conversion needs digits, which rangeForm
    // guarantees.
    bool reversed() const { return std::stoll(from) > std::stoll(to); }
};

// Texts of the range options are checked by `rangeForm` first.
RangeArgument parseRange(const std::string& text) {
    // Splits at the first dash: 301-305 gives 301 and 305, while 7 gives 7 and 7.
    const auto dash = text.find('-');
    if (dash == std::string::npos) return {text, text};
    return {text.substr(0, dash), text.substr(dash + 1)};
}

// Up to nine digits: a room number has at most six, and the numbers stay within the boxes' range.
const CLI::Validator rangeForm(
    [](std::string& text) {
        // The whole text must match, so 3-, -3 and 1-2-3 are refused. CLI11 takes an empty result
        // as valid and any other as the error message. The pattern is static so that it is built
        // once.
        static const std::regex form(R"(\d{1,9}(-\d{1,9})?)");
        return std::regex_match(text, form) ? std::string() : "“" + text + "”不是 A-B 形式的范围";
    },
    "A-B");

std::string roomList(const std::vector<int64_t>& rooms) { return fmt::format("{}", fmt::join(rooms, "、")); }

void emptyRange(const RangeArgument& r) {
    std::cout << "范围从 " << r.from << " 到 " << r.to << " 不含任何房间，未作修改\n";
}

using qinglan::ProjectContext;

// byRoom points to an option that the CLI app owns; setupCopy fills it in, and copy asks it which
// of the two modes was chosen.
struct CopyArguments {
    std::string room, floor, to;
    CLI::Option* byRoom = nullptr;
    bool yes = false;
    bool adjustHeight = false;
};

int copy(const CopyArguments& args, const ProjectContext& project, TerminalReporter& report) {
    // Set before the operation because copyRooms is given this reporter.
    report.assumeYes = args.yes;
    // Counts the option instead of testing its text, so the mode follows what was typed even if
    // the value is empty. oneOf has made sure that exactly one of the two was given.
    const bool byRoom = args.byRoom->count() > 0;
    const RangeArgument to = parseRange(args.to);
    const qinglan::CopyTexts typed{byRoom ? qinglan::CopyMode::Room : qinglan::CopyMode::Floor,
                                   byRoom ? args.room : args.floor, to.from, to.to, args.adjustHeight};
    auto outcome = qinglan::copyRooms(project.paths.facec, project.paths.la,
                                      project.data(qinglan::files::copyScratch), typed, report);
    // A copy that was not done exits with Stopped in every case. The list of rooms is added only
    // when existing data stood in the way, to point the user to --yes.
    if (!outcome.done) {
        if (!outcome.overwritten.empty())
            std::cerr << "房间 " << roomList(outcome.overwritten) << " 已有数据，未复制（加 --yes 覆盖）\n";
        return Stopped;
    }
    // A reversed range is looked at after the refusals, so a copy that was not done is not
    // reported as an empty range. It ends with Done, as nothing went wrong.
    if (to.reversed()) {
        emptyRange(to);
        return Done;
    }
    std::cout << qinglan::copySummary(outcome) << '\n';
    return Done;
}

struct DeleteArguments {
    std::string rooms, floors;
    bool yes = false;
};

int remove(const DeleteArguments& args, const ProjectContext& project, TerminalReporter& report) {
    report.assumeYes = args.yes;
    // Testing the text is enough here: rangeForm refuses an empty value and oneOf demands exactly
    // one option, so the text that is filled in names the mode.
    const bool rooms = !args.rooms.empty();
    const RangeArgument range = parseRange(rooms ? args.rooms : args.floors);
    const qinglan::DeleteTexts typed{rooms ? qinglan::DeleteMode::Rooms : qinglan::DeleteMode::Floors, range.from,
                                     range.to};
    auto outcome = qinglan::deleteRooms(project.paths.facec, typed, report);
    // The order of these tests matters. A reversed range is told first, then a range without data,
    // both with Done. What is left undone after that has rooms waiting for confirmation and ends
    // with Stopped. If the last two were swapped, an empty range would ask for --yes with an empty
    // room list.
    if (range.reversed()) {
        emptyRange(range);
        return Done;
    }
    if (!outcome.done && outcome.rooms.empty()) {
        std::cout << "范围内没有房间数据，未删除任何行\n";
        return Done;
    }
    if (!outcome.done) {
        std::cerr << "将删除房间 " << roomList(outcome.rooms) << " 的全部数据（加 --yes 确认）\n";
        return Stopped;
    }
    std::cout << qinglan::deleteSummary(outcome) << '\n';
    return Done;
}

struct ChangeArguments {
    std::string kind, rooms, floors;
    std::vector<std::string> replace, set;
    // Filled by the parse-complete callback, so change finds it ready and need not look at set and
    // replace again.
    qinglan::ChangeRequest request;  // checked when the command line is parsed
};

// FIELD=VALUE pairs of one option, each FIELD once and offered by the kind.
std::map<std::string, std::string> fieldValues(const std::vector<std::string>& pairs, const qinglan::ChangeKind& kind,
                                               const char* option) {
    std::string allowed;
    for (const auto& f : kind.fields) allowed += (allowed.empty() ? "" : ", ") + f.field;
    std::map<std::string, std::string> values;
    for (const auto& pair : pairs) {
        // Splits at the first equals sign, so the value may hold more of them: F=a=b gives field F
        // and value a=b. F= is accepted with an empty value.
        const auto eq = pair.find('=');
        if (eq == std::string::npos) throw CLI::ValidationError(option, "“" + pair + "”应为 FIELD=VALUE");
        const std::string field = pair.substr(0, eq);
        if (!kind.find(field))
            throw CLI::ValidationError(option,
                                       "“" + field + "”不是 " + kind.name + " 可修改的字段（可用: " + allowed + "）");
        // emplace does not overwrite, so its false result reveals a repeated field; assigning with
        // [] would silently keep the last value.
        if (!values.emplace(field, pair.substr(eq + 1)).second)
            throw CLI::ValidationError(option, "字段 " + field + " 给了两次");
    }
    return values;
}

// Gives no range when neither option was typed. The two options exclude each other, so at most one
// text is filled in.
std::optional<RangeArgument> changeRange(const ChangeArguments& args) {
    if (args.rooms.empty() && args.floors.empty()) return std::nullopt;
    return parseRange(args.rooms.empty() ? args.floors : args.rooms);
}

// Turns the option texts into one request. Any --replace switches to replace mode, in which both
// options must name the same fields: the first loop finds an old value without a new one, the
// second a new value without an old one. With --replace F=3 --set F=5 the entry holds F, 5 and 3;
// without --replace the old value is an empty text.
qinglan::ChangeRequest changeRequest(const ChangeArguments& args, const qinglan::ChangeKind& kind) {
    const auto sets = fieldValues(args.set, kind, "--set");
    const auto olds = fieldValues(args.replace, kind, "--replace");
    qinglan::ChangeRequest request;
    request.replace = !olds.empty();
    for (const auto& [field, old] : olds)
        if (!sets.count(field)) throw CLI::ValidationError("--replace", "字段 " + field + " 没有对应的 --set");
    // The map walks the fields in name order, so the entries do not follow the order on the
    // command line.
    for (const auto& [field, value] : sets) {
        if (request.replace && !olds.count(field))
            throw CLI::ValidationError("--set", "替代模式下字段 " + field + " 需要 --replace " + field + "=原值");
        request.ticked.push_back({field, value, request.replace ? olds.at(field) : std::string()});
    }
    // Without a range option, request.range keeps its default.
    if (auto range = changeRange(args))
        request.range = {args.rooms.empty() ? qinglan::RangeMode::Floors : qinglan::RangeMode::Rooms, range->from,
                         range->to};
    return request;
}

int change(const ChangeArguments& args, const ProjectContext& project, TerminalReporter& report) {
    // The result is dereferenced without a test, which relies on the IsMember check having limited
    // kind to the names in changeKinds().
    const qinglan::ChangeKind& kind = *qinglan::findChangeKind(args.kind);
    auto outcome = qinglan::changeSurfaces(project.paths.facec, project.paths.prg, kind, args.request, report);
    if (!outcome.done) return Stopped;
    // Asked after the operation, and only if a range was typed; a change without one goes straight
    // to the summary.
    if (auto range = changeRange(args); range && range->reversed()) {
        emptyRange(*range);
        return Done;
    }
    std::cout << qinglan::changeSummary(outcome, kind.faceNo) << '\n';
    return Done;
}

// Kept as text so that rotate can do the conversion and report a bad number itself.
struct RotateArguments {
    std::string steps;
};

int rotate(const RotateArguments& args, const ProjectContext& project, TerminalReporter& report) {
    // Read as the dialog's box is: an empty or partial number is refused, never taken as 0.
    const auto steps = qinglan::parseInteger(args.steps);
    if (!steps) {
        report.error(steps.error());
        return Stopped;
    }
    auto outcome = qinglan::rotateBuilding(project.paths.facec, *steps, report);
    std::cout << qinglan::rotationSummary(outcome) << '\n';
    // Comes after the rotation because it needs the outcome, and after the summary so that its
    // message follows the result.
    qinglan::tellFrontKept(project.paths.sys, outcome, report);
    return Done;
}

// replace is optional, so an option that was not given stays distinct from one given with an empty
// text.
struct FloorHeightArguments {
    std::string height, floors;
    std::optional<std::string> replace;
};

int floorHeight(const FloorHeightArguments& args, const ProjectContext& project, TerminalReporter& report) {
    qinglan::FloorHeightTexts typed;
    if (!args.floors.empty()) {
        const RangeArgument r = parseRange(args.floors);
        // typed.floors stays at its default when --floors is missing, and the two ends are then
        // left unset as well.
        typed.floors = true;
        typed.from = r.from;
        typed.to = r.to;
    }
    typed.replace = args.replace.has_value();
    typed.oldHeight = args.replace.value_or("");
    typed.newHeight = args.height;
    auto outcome = qinglan::changeProjectFloorHeights(project, typed, report);
    if (!outcome.done) return Stopped;
    // The range is parsed again because the first result lives only in the block above; the text
    // has not changed in between.
    if (typed.floors && parseRange(args.floors).reversed()) {
        emptyRange(parseRange(args.floors));
        return Done;
    }
    std::cout << qinglan::floorHeightSummary(outcome, args.height) << '\n';
    return Done;
}

// Exactly one of the two options.
void oneOf(CLI::App* cmd, CLI::Option* a, CLI::Option* b) {
    // Two checks make up the rule: excludes refuses both options together, and the parse-complete
    // callback catches the case where neither was given. That callback runs before the command's
    // own callback, so the project is still untouched. CLI11 keeps one such callback for each
    // command, and setting another on the same command would replace this one.
    a->excludes(b);
    cmd->parse_complete_callback([a, b] {
        if (a->count() + b->count() != 1) throw CLI::RequiredError(a->get_name() + " 或 " + b->get_name());
    });
}

void setupCopy(CLI::App& app, int& exitCode) {
    static CopyArguments args;
    auto* cmd = addProjectCommand(app, exitCode, "copy", "复制一个房间或一层的全部数据到一段房间号或楼层", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) { return copy(args, project, report); });
    // The pointer is kept because copy needs the option's count, not just its text.
    args.byRoom = cmd->add_option("--room", args.room, "被复制的房间号");
    oneOf(cmd, args.byRoom, cmd->add_option("--floor", args.floor, "被复制的楼层号"));
    cmd->add_option("--to", args.to, "复制到的房间号或楼层 A-B")->required()->check(rangeForm);
    cmd->add_flag("--yes", args.yes, "覆盖已有数据的房间，不再询问");
    cmd->add_flag("--adjust-height", args.adjustHeight, "按目标楼层层高调整高度（房间、外墙和内墙的高度等于原楼层层高时）");
}

void setupDelete(CLI::App& app, int& exitCode) {
    static DeleteArguments args;
    auto* cmd = addProjectCommand(app, exitCode, "delete", "删除一段房间号或楼层的全部数据", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) { return remove(args, project, report); });
    oneOf(cmd, cmd->add_option("--rooms", args.rooms, "被删除的房间号 A-B")->check(rangeForm),
          cmd->add_option("--floors", args.floors, "被删除的楼层 A-B")->check(rangeForm));
    cmd->add_flag("--yes", args.yes, "确认删除，不再询问");
}

void setupChange(CLI::App& app, int& exitCode) {
    static ChangeArguments args;
    // The accepted names come from the kinds themselves, so a kind added there is accepted here
    // without a change; the help text of the argument lists them by hand.
    std::vector<std::string> kinds;
    for (const auto& k : qinglan::changeKinds()) kinds.push_back(k.name);
    auto* cmd = addProjectCommand(app, exitCode, "change", "成批修改一类传热面的数据（覆盖，或给出 --replace 时替代）", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) { return change(args, project, report); });
    cmd->add_option("kind", args.kind, "wall、roof、window、room、people、light 或 equipment")
        ->required()
        ->check(CLI::IsMember(kinds));
    auto* rooms = cmd->add_option("--rooms", args.rooms, "修改范围：房间号 A-B")->check(rangeForm);
    rooms->excludes(cmd->add_option("--floors", args.floors, "修改范围：楼层 A-B")->check(rangeForm));
    cmd->add_option("--replace", args.replace, "替代模式：字段的原值 FIELD=OLD");
    cmd->add_option("--set", args.set, "新值 FIELD=NEW")->required();
    // Runs once this subcommand's options have been read and checked, so args is filled in and
    // kind is a known name. Errors thrown here count as command line errors and come before the
    // project is locked.
    cmd->parse_complete_callback([] { args.request = changeRequest(args, *qinglan::findChangeKind(args.kind)); });
}

void setupRotate(CLI::App& app, int& exitCode) {
    static RotateArguments args;
    auto* cmd = addProjectCommand(app, exitCode, "rotate", "把全部外墙和外窗的朝向顺时针旋转 STEPS 个 45°", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) { return rotate(args, project, report); });
    cmd->add_option("steps", args.steps, "45° 的步数，负数为逆时针")->required();
}

void setupFloorHeight(CLI::App& app, int& exitCode) {
    static FloorHeightArguments args;
    auto* cmd = addProjectCommand(app, exitCode, "floor-height", "修改层高：传热面、楼层表和标准层高", qinglan::ProjectAccess::Write,
                                  [](const auto& project, auto& report) { return floorHeight(args, project, report); });
    cmd->add_option("height", args.height, "新层高 (m)")->required();
    cmd->add_option("--floors", args.floors, "修改范围：楼层 A-B")->check(rangeForm);
    cmd->add_option("--replace", args.replace, "替代模式：只改原层高为 OLD 的传热面");
}

// Objects in one source file are constructed in the order of their definitions, so the five setups
// enter commands() in this order.
RegisterCommand registerCopy(setupCopy);
RegisterCommand registerDelete(setupDelete);
RegisterCommand registerChange(setupChange);
RegisterCommand registerRotate(setupRotate);
RegisterCommand registerFloorHeight(setupFloorHeight);

}  // namespace

}  // namespace qtz

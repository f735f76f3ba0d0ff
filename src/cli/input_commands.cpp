// qtz rooms, room, room-save, surface-add, surface-edit and surface-delete:
// what the input dialog does, over the same operations.
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "cli_context.h"
#include "command_registry.h"
#include "surfaces/input/panel_input.h"
#include "surfaces/input/room_input.h"
#include "surfaces/kinds/external_window.h"

namespace qtz {

namespace {

using qinglan::PanelLayout;
using qinglan::PanelTexts;

// The room as Show room shows it, from empty boxes; reported and none when the number is not whole.
std::optional<qinglan::ShownRoom> shownRoom(const qinglan::ProjectContext& project, const std::string& number,
                                            TerminalReporter& report) {
    return qinglan::showRoom(project.paths, number, {}, report);
}

void printRoom(const qinglan::ShownRoom& room) {
    const auto& b = room.boxes;
    std::cout << "房间编号: " << room.number << '\n' << "房间名称: " << b.name << '\n';
    std::cout << "长度(进深)(m): " << b.length << '\n' << "宽度(面宽)(m): " << b.width << '\n';
    std::cout << "高度(m): " << b.height << '\n' << "设计温度(C): " << b.temperature << '\n';
    std::cout << "相对湿度(%): " << b.humidity << '\n' << "新风标准(m3/人.h): " << b.freshAir << '\n';
    // The area is listed only for a room entered by area. The numbers on the lines below count
    // from 1 and are the ones lineOf() takes.
    if (b.areaMode) std::cout << "面积(m2): " << b.area << '\n';
    for (size_t i = 0; i < room.lines.size(); ++i) std::cout << i + 1 << '\t' << room.lines[i].text << '\n';
}

// A kind by its button text ("外墙") or FaceNo.
const PanelLayout* kindNamed(const std::string& kind) {
    // The FaceNo is compared as text, so "1" matches face 1 but "01" does not. Null means no such
    // kind, and the caller reports it.
    for (const auto& panel : qinglan::kindPanels())
        if (panel.button == kind || std::to_string(panel.faceNo) == kind) return &panel;
    return nullptr;
}

// FIELD=TEXT over the panel's texts; the area field also ticks the area check box. False on a bad assignment.
bool assign(const PanelLayout& panel, const std::vector<std::string>& assignments, PanelTexts& texts,
            TerminalReporter& report) {
    // Assignments are applied in the order typed. When one is refused, those before it are already
    // in `texts`, so the caller must drop the texts on false and not save them.
    for (const auto& a : assignments) {
        // The split is at the first '=', so the text may itself contain one: "K4=20" gives field
        // K4 and text "20", and "Width=" gives an empty text. Without any '=' the whole word
        // counts as the field and is refused below.
        auto eq = a.find('=');
        const std::string field = eq == std::string::npos ? a : a.substr(0, eq);
        const bool area = panel.hasArea && field == qinglan::areaField;
        if (eq == std::string::npos || (!panel.input(field) && !area)) {
            report.error("“" + a + "”不是本类传热面的 字段=值");
            return false;
        }
        texts.set(field, a.substr(eq + 1));
        // An empty area text clears the tick again, so "field=" for the area turns input by area
        // off.
        if (area) texts.areaTicked = !a.substr(eq + 1).empty();
    }
    return true;
}

// The line counted from 1; reported and none when the room has no such line.
std::optional<qinglan::SurfaceLine> lineOf(const qinglan::ShownRoom& room, int line, TerminalReporter& report) {
    if (line < 1 || line > static_cast<int>(room.lines.size())) {
        report.error("房间" + room.number + "没有第" + std::to_string(line) + "个传热面");
        return std::nullopt;
    }
    return room.lines[static_cast<size_t>(line - 1)];
}

// Shared by all the commands of this file, which works because main requires exactly one
// subcommand per run. The optional texts keep "not given" apart from "given as empty": the first
// leaves a box as it is, the second clears it.
struct Arguments {
    std::string room, kind;
    int line = 0;
    std::vector<std::string> assignments;
    std::optional<std::string> name, length, width, height, temperature, humidity, freshAir, area;
};

// At namespace scope so that the options can store into it and the callbacks read it without
// capturing, long after the setup functions have returned.
Arguments args;

void setupRooms(CLI::App& app, int& exitCode) {
    addProjectCommand(app, exitCode, "rooms", "列出工程的全部房间编号和名称", qinglan::ProjectAccess::Read, [](const auto& project, auto&) {
        for (const auto& room : qinglan::roomList(project.paths.facec)) std::cout << qinglan::roomListText(room) << '\n';
        return Done;
    });
}

// A command on one room of the project: the room is shown first, as the dialog shows it.
using RoomWork = std::function<int(const qinglan::ProjectContext&, qinglan::ShownRoom&, TerminalReporter&)>;

// Wraps `work` in a project command that looks the room up first; when the room cannot be shown,
// `work` is not called and the command ends as Stopped. The work is moved into the callback
// because that runs only at parse time. The room number is added here as the first positional
// argument, so those the caller adds to the returned command come after it.
CLI::App* addRoomCommand(CLI::App& app, int& exitCode, const char* name, const char* help,
                         qinglan::ProjectAccess access, RoomWork work) {
    auto* cmd = addProjectCommand(app, exitCode, name, help, access,
                                  [work = std::move(work)](const auto& project, auto& report) {
                                      auto room = shownRoom(project, args.room, report);
                                      return room ? work(project, *room, report) : Stopped;
                                  });
    cmd->add_option("room", args.room, "房间编号")->required();
    return cmd;
}

void setupRoom(CLI::App& app, int& exitCode) {
    addRoomCommand(app, exitCode, "room", "显示一个房间的基本参数和传热面列表", qinglan::ProjectAccess::Read, [](const auto&, auto& room, auto&) {
        printRoom(room);
        return Done;
    });
}

void setupRoomSave(CLI::App& app, int& exitCode) {
    auto* cmd = addRoomCommand(app, exitCode, "room-save", "保存房间基本参数（未给出的取当前显示的值）", qinglan::ProjectAccess::Write,
                               [](const auto& project, auto& room, auto& report) {
        auto& b = room.boxes;
        // Pairs each option with the box it replaces. The boxes already hold the shown values, so
        // `--width 5` alone changes the width and saves the other boxes as they were shown. A new
        // option needs a pair here as well as its add_option below.
        const std::pair<std::optional<std::string>*, std::string*> given[] = {
            {&args.name, &b.name},         {&args.length, &b.length},           {&args.width, &b.width},
            {&args.height, &b.height},     {&args.temperature, &b.temperature}, {&args.humidity, &b.humidity},
            {&args.freshAir, &b.freshAir}, {&args.area, &b.area}};
        for (const auto& [option, box] : given)
            if (*option) *box = **option;
        // Giving --area also decides the mode: "20" switches input by area on, an empty text
        // switches it off, and without the option the room keeps the mode it was shown with.
        if (args.area) b.areaMode = !args.area->empty();
        return qinglan::saveRoom(project.paths.facec, room.number, b, report) ? Done : Stopped;
    });
    cmd->add_option("--name", args.name, "房间名称");
    cmd->add_option("--length", args.length, "长度(进深)(m)");
    cmd->add_option("--width", args.width, "宽度(面宽)(m)");
    cmd->add_option("--height", args.height, "高度(m)");
    cmd->add_option("--temperature", args.temperature, "设计温度(C)");
    cmd->add_option("--humidity", args.humidity, "相对湿度(%)");
    cmd->add_option("--fresh-air", args.freshAir, "新风标准(m3/人.h)");
    cmd->add_option("--area", args.area, "面积(m2)，给出非空值即按面积输入");
}

// Builds the surface's texts in layers, each overriding the one before: the kind's initial texts,
// the values prefilled from the room, those that follow from a typed wall direction or window
// specification, and last the typed fields themselves. The order must stay, or a derived value
// would replace one the user gave.
int addSurface(const qinglan::ProjectContext& project, const qinglan::ShownRoom& room, TerminalReporter& report) {
    const PanelLayout* panel = kindNamed(args.kind);
    if (!panel) {
        report.error("没有传热面类型“" + args.kind + "”");
        return Stopped;
    }
    auto panelContext = qinglan::readPanelContext(project.paths, room.boxes);
    PanelTexts texts = qinglan::initialTexts(*panel);
    qinglan::prefillPanel(*panel, panelContext, texts, report);
    // The typed fields are gathered apart from `texts`, because the direction or specification
    // among them must be known before the derived values are set, while the typed values go in
    // after those.
    PanelTexts typed;
    if (!assign(*panel, args.assignments, typed, report)) return Stopped;
    using qinglan::WallInput, qinglan::WindowInput, qinglan::columnOf;
    // A typed direction brings the wall width that belongs to it, if one is found; otherwise the
    // prefilled width stays. With "Direction=南 Width=4" the derived width is set here and then
    // replaced by 4 in the loop below.
    if (panel->faceNo == WallInput::faceNo)
        if (auto direction = typed.boxes.find(columnOf(&WallInput::direction)); direction != typed.boxes.end())
            if (auto width = qinglan::wallWidth(panelContext, direction->second))
                qinglan::KindTexts<WallInput>(texts).set(&WallInput::width, *width);
    // A typed specification fills the window's texts from the library first, so a size typed
    // beside it still wins.
    if (panel->faceNo == WindowInput::faceNo)
        if (auto name = typed.boxes.find(columnOf(&WindowInput::specification)); name != typed.boxes.end())
            qinglan::takeLibraryWindow(panelContext.library, name->second, texts);
    for (const auto& [field, text] : typed.boxes) texts.set(field, text);
    // The tick is not one of the boxes, so the loop above does not carry it over. It is copied
    // only when the area was typed; otherwise the prefilled tick stands.
    if (typed.boxes.count(std::string(qinglan::areaField))) texts.areaTicked = typed.areaTicked;
    // Said before the save: without the room's data the sizes it gives a surface are empty,
    // which the save would refuse with no word of why.
    std::set<int64_t> warned;
    qinglan::warnWithoutRoomRow(project.paths.facec, std::stoll(room.number), warned, report);
    // `warned` starts empty, so an entry in it means that the call above has just found the room's
    // data absent.
    if (!warned.empty()) report.warning("传热面的缺省尺寸取自房间数据：请先用 room-save 保存该房间，或给出各尺寸（如 Width=4 Height=3）。");
    // No row id means a new surface; surface-edit passes the id of the row it rewrites.
    auto rowid = qinglan::savePanel(project.paths, room.number, *panel, texts, std::nullopt, report);
    if (!rowid) return Stopped;
    // `room` was read before the save, so the new surface's number is the old count plus one:
    // after four lines it prints 5.
    std::cout << room.lines.size() + 1 << '\t'
              << qinglan::surfaceLineText(*qinglan::surfaceRow(project.paths.facec, *rowid)) << '\n';
    return Done;
}

void setupSurfaceAdd(CLI::App& app, int& exitCode) {
    auto* cmd = addRoomCommand(app, exitCode, "surface-add", "按传热面类型的默认值增加一个传热面，字段=值 改写其中的输入", qinglan::ProjectAccess::Write,
                               addSurface);
    cmd->add_option("kind", args.kind, "传热面类型：外墙 外窗 屋面 内墙 天窗 人员 灯光 设备 水槽 其它")->required();
    cmd->add_option("assignments", args.assignments, "字段=值，如 Direction=南 Width=4 K4=20");
}

void setupSurfaceEdit(CLI::App& app, int& exitCode) {
    auto* cmd = addRoomCommand(app, exitCode, "surface-edit", "改写房间传热面列表中的第 LINE 个传热面", qinglan::ProjectAccess::Write,
                               [](const auto& project, auto& room, auto& report) {
        auto line = lineOf(room, args.line, report);
        if (!line) return Stopped;
        const PanelLayout* panel = qinglan::panelOf(line->faceNo);
        // A stored row may have a FaceNo without a panel. It is still listed and can be deleted,
        // but there are no fields to assign.
        if (!panel) {
            report.error("该行的传热面类型不能编辑");
            return Stopped;
        }
        // Editing starts from the stored row, not from the defaults and prefilled values of
        // surface-add, so fields that are not assigned keep their stored texts, and no wall width
        // or library window is derived.
        PanelTexts texts = qinglan::panelFromRow(*panel, *qinglan::surfaceRow(project.paths.facec, line->rowid));
        if (!assign(*panel, args.assignments, texts, report)) return Stopped;
        return qinglan::savePanel(project.paths, room.number, *panel, texts, line->rowid, report) ? Done : Stopped;
    });
    cmd->add_option("line", args.line, "传热面列表中的序号，从1起")->required();
    cmd->add_option("assignments", args.assignments, "字段=值");
}

void setupSurfaceDelete(CLI::App& app, int& exitCode) {
    auto* cmd = addRoomCommand(app, exitCode, "surface-delete", "删除房间传热面列表中的第 LINE 个传热面", qinglan::ProjectAccess::Write,
                               [](const auto& project, auto& room, auto& report) {
        auto line = lineOf(room, args.line, report);
        if (!line) return Stopped;
        qinglan::deleteSurface(project.paths.facec, line->rowid);
        return Done;
    });
    cmd->add_option("line", args.line, "传热面列表中的序号，从1起")->required();
}

// These objects are constructed before main() runs through the registered setups; a setup function
// without one here is not offered as a command.
RegisterCommand registerRooms(setupRooms);
RegisterCommand registerRoom(setupRoom);
RegisterCommand registerRoomSave(setupRoomSave);
RegisterCommand registerSurfaceAdd(setupSurfaceAdd);
RegisterCommand registerSurfaceEdit(setupSurfaceEdit);
RegisterCommand registerSurfaceDelete(setupSurfaceDelete);

}  // namespace

}  // namespace qtz

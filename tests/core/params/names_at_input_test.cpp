// Every name a user types or imports refuses control characters, each with
// the message naming its box, and takes the same name without them: a tab or
// a line break in a stored name would split the rows of every report and
// table that prints it.
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/params/project_fixture.h"
#include "params/building_overview.h"
#include "params/default_values.h"
#include "project/interchange.h"
#include "refdb/constructions/construction_library.h"
#include "refdb/library/envelope_library.h"
#include "refdb/materials/materials.h"
#include "refdb/room_names/room_names.h"
#include "store/catalogue.h"
#include "surfaces/input/kind_panels.h"
#include "surfaces/input/panel_input.h"
#include "surfaces/input/room_input.h"
#include "systems/system_editing.h"

namespace qinglan::testing {
namespace {

// Adds room 1001 to the fresh project, because the window case saves a panel in that room and the
// air system case names it in its room range. A failure throws, since a fatal gtest assertion
// cannot be used in a constructor.
struct NamesAtInput : ProjectFixture {
    NamesAtInput() {
        RoomTexts room{"办公室", "6", "4", "3", "26", "55", "30", "", false};
        if (!saveRoom(paths().facec, "1001", room, report)) throw std::runtime_error("no room 1001");
    }
};

// Each case fills an entry with otherwise valid values and leaves only the name open. The same
// function is run with bad names and then with a good one, so a refusal can be put down to the
// control character alone.
TEST_F(NamesAtInput, EveryEntryRefusesAControlCharacterNamingTheBox) {
    struct Case {
        const char* entry;
        std::string message;
        // The entries return different result types, so each case reduces its own to a bool: true
        // when the name was stored.
        std::function<bool(const std::string& name, Reporter&)> save;
    };
    const std::vector<Case> cases = {
        {"room", "房间名称不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             // Saved as 1002, which leaves the fixture's room 1001 as it is for the cases that
             // depend on it.
             RoomTexts room{name, "6", "4", "3", "26", "55", "30", "", false};
             return saveRoom(paths().facec, "1002", room, r).has_value();
         }},
        {"window specification", "规格不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             PanelTexts window = initialTexts(*panelOf(2));
             window.set("Width", "1.5");
             window.set("Height", "1.2");
             window.set("Type4", name);
             return savePanel(paths(), "1001", *panelOf(2), window, std::nullopt, r).has_value();
         }},
        {"building", "建筑物名称不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             const BuildingTexts typed{"北京", "北京", name, "办公楼", "1000", "3", "南", "3.3"};
             return saveBuildingOverview({paths().sys, paths().la, paths().facec}, typed, false, r).ok();
         }},
        {"default window", "外窗规格不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             // Starts from the stored defaults, so that the specification is the one value that
             // changes.
             auto typed = loadDefaultTexts(paths().def);
             (*typed)["WindowSpec"] = name;
             return saveDefaultTexts(paths().def, *typed, r).ok();
         }},
        {"material", "材料名称不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             return saveMaterial(data / files::materials, {name, "1800", "0.93", "1.05"}, std::nullopt, r).ok();
         }},
        {"construction", "围护结构名称不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             const ConstructionFiles files{data / files::constructions, data / files::layers};
             return saveConstruction(files, {name, "18.6", "8.7", "1.60"}, std::nullopt, r).ok();
         }},
        {"library wall", "外墙名称不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             LibraryEntryTexts wall;
             wall.Name = name, wall.K = "1", wall.Type = "Ⅱ";
             return saveLibraryEntry(projectLibrary(paths().prg), LibraryKind::ExternalWall, wall, 0, r).ok();
         }},
        {"room names", "房间名称不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             return saveRoomName(data / files::roomNames, "办公楼", name, r).ok();
         }},
        {"air system", "系统名称不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             SystemTexts system;
             system.name = name;
             // A range whose two ends are the same room, the one made in the constructor.
             system.rooms = "1001-1001";
             return addSystem(context, system, r).ok();
         }},
        {"interchange file", "surfaces[0].RoomName不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             // dump() escapes a tab, line break or zero byte, so the text stays valid JSON and the
             // refusal comes from the name check, not from the parser. The inner braces make
             // surfaces an array of one object, hence surfaces[0] in the message, which names the
             // JSON path in place of a box.
             nlohmann::json doc = {{"surfaces", {{{"RoomNo", 1001}, {"FaceNo", 0}, {"RoomName", name}}}}};
             return importProject(context, work / "imported.QTZ", doc.dump(), r).ok();
         }},
        {"project", "工程名称不能含有控制字符。",
         [&](const std::string& name, Reporter& r) {
             // Uses a context of its own, because newProject sets the paths of the context it is
             // given and the other cases still need those of the fixture's project. The name under
             // test is the file name here.
             ProjectContext other;
             other.dataDir = data.path();
             return newProject(other, work / (name + ".QTZ"), r).ok();
         }},
    };
    // Covers both ends of the range 0x01 to 0x1f, the separate 0x7f and the zero byte. The last is
    // built by length, since the literal "\0" would convert to an empty string.
    const std::string controls[] = {"\t", "\n", "\r", "\x01", "\x1f", "\x7f", std::string(1, '\0')};
    for (const auto& c : cases)
        for (const auto& control : controls) {
            RecordingReporter seen;
            // The character stands in the middle of the name, so trimming the ends could not
            // remove it.
            const std::string name = "办公" + control + "室";
            EXPECT_FALSE(c.save(name, seen)) << c.entry << " took a name with byte " << int(control[0]);
            // Fatal, because front() on an empty list is undefined behaviour.
            ASSERT_FALSE(seen.errors().empty()) << c.entry;
            EXPECT_EQ(seen.errors().front(), c.message) << c.entry << ", byte " << int(control[0]);
        }
    // Has to come before the loop below, whose successful import creates this very file.
    EXPECT_FALSE(std::filesystem::exists(work / "imported.QTZ"));
    // The same entries take the name without the control character.
    for (const auto& c : cases) {
        // Success here shows that the other values of the case are valid, without which the
        // refusals above would prove little.
        RecordingReporter seen;
        EXPECT_TRUE(c.save("办公室", seen)) << c.entry << ": " << (seen.errors().empty() ? "" : seen.errors().front());
    }
}

}  // namespace
}  // namespace qinglan::testing
